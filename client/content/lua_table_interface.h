#pragma once

#include "client/core/lua_table_interface.h"
