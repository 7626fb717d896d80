-- The LÖVE side of the paired start-up measurement (tools/compare-with-love.sh):
-- one room picture, the six slots of an item bar and a label, drawn once,
-- then quit. The pictures are PNGs the script renders from the game's SVGs.
local room, slot, font

function love.load()
  room = love.graphics.newImage("room.png")
  slot = love.graphics.newImage("slot.png")
  font = love.graphics.newFont("label.ttc", 28)
end

function love.draw()
  local w, h = love.graphics.getDimensions()
  love.graphics.clear(0.1, 0.12, 0.16)
  love.graphics.draw(room, (w - room:getWidth()) / 2, h * 0.2)
  local size = slot:getWidth()
  local gap = (w - 6 * size) / 7
  for i = 0, 5 do
    love.graphics.draw(slot, gap + i * (size + gap), h * 0.8)
  end
  love.graphics.setFont(font)
  love.graphics.printf("Lark", 0, h * 0.08, w, "center")
end

-- One frame, shown, then the loop ends.
function love.run()
  love.load(love.arg.parseGameArguments(arg), arg)
  love.event.pump()
  love.graphics.origin()
  love.draw()
  love.graphics.present()
  return function() return 0 end
end
