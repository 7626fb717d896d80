// The records that scene data fills for get, use and flag hot spots.
#pragma once

#include "engine/object.h"
#include "engine/reflect.h"
#include "game/core/enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"

namespace game {

// Plain data with no behaviour of its own. Sprites are held by value, while the button is a handle
// that may resolve to nothing.
struct GetParameter {
  ItemTypes ItemType = ItemTypes::None;
  eng::Sprite BeforeSprite;
  eng::Sprite AfterSprite;
  eng::Handle<EventButton> GetButton;
  AnimeParameterList AnimeParamList;

  template <class D>
  static void describe(D& d) {
    // These records have no component base to describe, so they give their type name themselves.
    d.name("GetParameter");
    d.field("ItemType", &GetParameter::ItemType);
    d.field("BeforeSprite", &GetParameter::BeforeSprite);
    d.field("AfterSprite", &GetParameter::AfterSprite);
    d.field("GetButton", &GetParameter::GetButton);
    d.field("AnimeParamList", &GetParameter::AnimeParamList);
  }
};

// Has the fields of GetParameter, with UseButton in place of GetButton, plus three that describe
// the outcome of a use.
struct UseParameter {
  ItemTypes ItemType = ItemTypes::None;
  eng::Sprite BeforeSprite;
  eng::Sprite AfterSprite;
  eng::Handle<EventButton> UseButton;
  // The one default here that is not an empty value: scene data must set false explicitly to
  // change it.
  bool RemoveItem = true;
  // None means that the record names no flag.
  LogicFlags UsedFlag = LogicFlags::None;
  // None means that the record names no follow-up item.
  ItemTypes ItemGotAfterUsed = ItemTypes::None;
  AnimeParameterList AnimeParamList;

  template <class D>
  static void describe(D& d) {
    d.name("UseParameter");
    d.field("ItemType", &UseParameter::ItemType);
    d.field("BeforeSprite", &UseParameter::BeforeSprite);
    d.field("AfterSprite", &UseParameter::AfterSprite);
    d.field("UseButton", &UseParameter::UseButton);
    d.field("RemoveItem", &UseParameter::RemoveItem);
    d.field("UsedFlag", &UseParameter::UsedFlag);
    d.field("ItemGotAfterUsed", &UseParameter::ItemGotAfterUsed);
    d.field("AnimeParamList", &UseParameter::AnimeParamList);
  }
};

// Has neither button nor animation: just a flag and a pair of pictures.
struct FlagParameter {
  LogicFlags LogicFlag = LogicFlags::None;
  eng::Sprite BeforeSprite;
  eng::Sprite AfterSprite;

  template <class D>
  static void describe(D& d) {
    d.name("FlagParameter");
    d.field("LogicFlag", &FlagParameter::LogicFlag);
    d.field("BeforeSprite", &FlagParameter::BeforeSprite);
    d.field("AfterSprite", &FlagParameter::AfterSprite);
  }
};

}  // namespace game
