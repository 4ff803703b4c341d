// The game's tables. The content compiler finds each row type here by its table name.
#include "foundation/tables/Template/static_config_value.h"
#include "foundation/tables/table_registry.h"

namespace game {

REGISTER_TABLE(static_config_value);

}  // namespace game
