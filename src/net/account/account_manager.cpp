#include "net/account/account_manager.h"

namespace game {

AccountManager& AccountManager::Instance() {
  static AccountManager instance;
  return instance;
}

}  // namespace game
