// The mailbox pop-up: the mails the server holds, grouped as unread, read and claimed; opening an unread mail marks
// it read, and a mail's attachment is claimed in its detail through the box opening. The rows are scene objects,
// row i for mail i; after a claim the box is rebuilt from the list the server sends next.
#pragma once

#include <string>
#include <vector>

#include "lobby/shell/lobby_popup.h"

namespace engine {
class Object;
}
namespace engine::ui {
class ScrollView;
}

namespace game {

class MailInfoPanel;
class MailItem;

namespace account {
struct Mail;
}

class MailPanel : public LobbyPopup {
 public:
  /// Height added per row to a group, and to the three groups together.
  static constexpr float kRowGap = 7.f;
  static constexpr float kContentGap = 15.f;

  engine::Ref<engine::ui::Button> btn_BGClose;
  engine::Ref<engine::ui::ScrollView> bar;
  /// "No mail", shown only for an empty mailbox.
  engine::Ref<engine::Object> tex_Tip;
  engine::Ref<engine::Object> Content, UnRead, Read, Got, Pool;
  std::vector<engine::Ref<MailItem>> mailItems;
  /// The rows' button pictures: done, and active.
  std::string btnGotBG, btnGetBG;
  engine::Ref<game::MailInfoPanel> MailInfoPanel;
  FIELDS_FROM(LobbyPopup, btn_BGClose, bar, tex_Tip, Content, UnRead, Read, Got, Pool, mailItems, btnGotBG, btnGetBG,
              MailInfoPanel)

  void OpenPanel();
  /// Fills a row for every mail the rows can hold, places them and lays them out.
  void Rebuild();
  /// Each row into the group of its state.
  void MoveItem();
  /// The groups' and the content's heights from their rows.
  void RefreshItem();
  void RefreshView() { RefreshItem(); }
  /// A group's height: its rows and a gap each.
  static void RefreshFrame(engine::Object& group);
  /// The group of a state: 0 unread, 1 read, 2 claimed, anything else the pool.
  engine::Object& GetTrans(int status) const;
  /// The list to its top.
  void SetBarValue();

  /// The cached mailbox holds any mail.
  static bool HasNew();
  /// The cached mails, or none.
  static const std::vector<account::Mail>& Mails();
  /// Sets the state of the cached mail at that position.
  static void SetStatus(int index, int status);

 protected:
  void OnCreate() override;
};

}  // namespace game
