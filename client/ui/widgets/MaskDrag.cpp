#include "client/ui/widgets/MaskDrag.h"
