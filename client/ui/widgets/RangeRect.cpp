#include "client/ui/widgets/RangeRect.h"
