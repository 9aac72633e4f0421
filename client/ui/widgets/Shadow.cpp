#include "client/ui/widgets/Shadow.h"
