// The base of every room behaviour: redraw from the state store when shown,
// subscribe to hot spots, play frame animations with the UI blocked, and the
// two basic item actions (pick up, use).
#pragma once

#include "engine/component.h"
#include "engine/sequence.h"
#include "engine/ui.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"
#include "game/rooms/parameters.h"

namespace game {

class BaseRoomManager : public eng::Component {
 public:
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }

  // The hooks stay public for the engine's lifecycle; the operations below
  // are for subclasses.
  void OnActivate() override;

 protected:
  virtual void UpdateScreen() = 0;
  virtual void AddClickHandler(EventButton* button, const EventButton::ClickHandler& handler);
  virtual void RemoveClickHandler(EventButton* button, const EventButton::ClickHandler& handler);
  // The caller starts the returned sequence on this behaviour.
  virtual eng::Sequence DoAnimation(AnimeParameterList animeList);
  virtual void OnAnimeStart() {}
  virtual void OnAnimeEnd();
  virtual void ClickGetButton(const GetParameter& param, EventButton* eventButton);
  virtual void ClickUseButton(const UseParameter& param, EventButton* eventButton);
  virtual bool UsedItem(const UseParameter& param);
  virtual bool WasItemUsed(const UseParameter& param);

  // Subscribes an operation of the calling subclass:
  //   AddClickHandler(getParam.GetButton.Get(), &GetRoomManager::GetItem);
  template <class T>
  void AddClickHandler(EventButton* button, void (T::*handler)(EventButton*)) {
    AddClickHandler(button, EventButton::ClickHandler::Of(static_cast<T*>(this), handler));
  }
  template <class T>
  void RemoveClickHandler(EventButton* button, void (T::*handler)(EventButton*)) {
    RemoveClickHandler(button, EventButton::ClickHandler::Of(static_cast<T*>(this), handler));
  }

  // The image element on this behaviour's own node; null when it has none.
  eng::Image* RoomImage() const;
  // Sets the room picture (skipped without an image element).
  void SetRoomSprite(const eng::Sprite& sprite);
  // Shows or hides an optional node (skipped when empty).
  static void SetShown(eng::Node* node, bool shown);
  template <class C>
  static void SetShown(const eng::Handle<C>& h, bool shown) {
    if constexpr (std::is_same_v<C, eng::Node>) {
      SetShown(h.Get(), shown);
    } else {
      if (C* c = h.Get()) SetShown(c->NodePtr(), shown);
    }
  }
};

}  // namespace game
