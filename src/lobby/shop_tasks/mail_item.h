// A row of the mail list.
#pragma once

#include "engine/scene/behaviour.h"

namespace game {

class MailItem : public engine::Behaviour {};

}  // namespace game
