-- The window the game opens on the measurement's 1280 x 1024 screen: 90 %
-- of its height, portrait 720 : 1280.
function love.conf(t)
  t.identity = "escape-love-compare"
  t.window.title = "LOVE compare"
  t.window.width = 518
  t.window.height = 921
  t.window.vsync = 0
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.video = false
end
