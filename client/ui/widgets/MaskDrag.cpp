/*
 * Registers the drag-swallowing component with the template system under its type name, without
 * properties of its own.
 */
#include "client/ui/widgets/MaskDrag.h"

#include "engine/template/TemplateComponents.h"

namespace poke {

void MaskDrag::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(MaskDrag, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(engine::TemplateComponentType<MaskDrag>(kTypeName).Build());
}

}  // namespace poke
