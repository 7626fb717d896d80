// A close-up whose item transformations are scene data: each transform
// button turns one item into another, shown only while the close-up shows
// its item (and, optionally, once a flag is cleared). Nodes listed in
// itemNodes are shown only for their item (an ItemUsedButton on a lid).
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"
#include "game/core/enums.h"
#include "game/items/item_dialog.h"
#include "game/items/item_used_button.h"
#include "game/rooms/anime_parameter.h"

namespace game {

class TransformItemDialog;

class ItemTransformButton : public eng::Component {
 public:
  ItemTypes fromItem = ItemTypes::None;
  ItemTypes toItem = ItemTypes::None;
  LogicFlags requiredFlag = LogicFlags::None;
  std::string clickSound;
  AnimeParameterList animeParamList;

  void OnClicked();
  // Whether the button belongs on the close-up of item.
  bool ShownFor(ItemTypes item) const;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("fromItem", &ItemTransformButton::fromItem);
    d.field("toItem", &ItemTransformButton::toItem);
    d.field("requiredFlag", &ItemTransformButton::requiredFlag);
    d.field("clickSound", &ItemTransformButton::clickSound);
    d.field("animeParamList", &ItemTransformButton::animeParamList);
    d.click("OnClicked", &ItemTransformButton::OnClicked);
  }
};

struct ItemOnlyNode {
  ItemTypes Item = ItemTypes::None;
  eng::Handle<eng::Node> Node;

  template <class D>
  static void describe(D& d) {
    d.name("ItemOnlyNode");
    d.field("Item", &ItemOnlyNode::Item);
    d.field("Node", &ItemOnlyNode::Node);
  }
};

class TransformItemDialog : public ItemDialog {
 public:
  std::vector<eng::Handle<ItemTransformButton>> transformButtons;
  std::vector<ItemOnlyNode> itemNodes;
  // Uses inside the close-up after which it redraws (a pried lid shows the
  // button that opens it).
  std::vector<eng::Handle<ItemUsedButton>> usedButtons;

  void OnActivate() override;
  void OnDeactivate() override;
  void UpdateScreen() override;
  // The close-up step: sound, old item out and new item in, then the
  // animation with the UI blocked, then the close-up restored on the new item.
  void Transform(ItemTransformButton& button);

  template <class D>
  static void describe(D& d) {
    d.template base<ItemDialog>();
    d.field("transformButtons", &TransformItemDialog::transformButtons);
    d.field("itemNodes", &TransformItemDialog::itemNodes);
    d.field("usedButtons", &TransformItemDialog::usedButtons);
  }

 private:
  void onUsed() { UpdateScreen(); }
};

}  // namespace game
