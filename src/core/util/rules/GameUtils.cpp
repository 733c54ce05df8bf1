/*
 * Makes weighted random choices, translates between box contents, block types and goals, and
 * answers small questions about colliders, the screen and ids. The translations in both directions
 * read one table, BoxContents, so a new kind of content needs a row there. Materials are drawn
 * from Random, whereas templates are drawn from CosmeticRandom.
 */
#include "core/util/rules/GameUtils.h"

#include "core/util/random/CosmeticRandom.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace GameUtils {
namespace {

struct BoxContent {
    BlockSelection selection;
    Core::BlockType blockType;
    GoalType goalType;
};

// Row order matters: a search by goal takes the first match, so DestroyToCollect leads to
// Hatchling and not to HatchlingJelly.
constexpr BoxContent BoxContents[] = {
    {BlockSelection::None, Core::BlockType::None, GoalType::None},
    {BlockSelection::Hatchling, Core::BlockType::Hatchling, GoalType::DestroyToCollect},
    {BlockSelection::HatchlingJelly, Core::BlockType::Hatchling, GoalType::DestroyToCollect},
    {BlockSelection::HatchlingCage, Core::BlockType::HatchlingCage, GoalType::DropToBreak},
    {BlockSelection::HatchlingBalloon, Core::BlockType::HatchlingBalloon, GoalType::ReleaseUpwards},
    {BlockSelection::BuilderPig, Core::BlockType::BuilderPigBox, GoalType::None},
    {BlockSelection::TNT, Core::BlockType::TNT, GoalType::None},
    {BlockSelection::ExtraMove, Core::BlockType::ExtraMove, GoalType::None},
};

BoxContent ContentOf(BlockSelection selection) {
    const auto* found = std::ranges::find(BoxContents, selection, &BoxContent::selection);
    // The search is for the exact value. BlockMaterial, BlockJelly and combinations such as TNT |
    // ExtraMove have no row and come out as a plain Block without a goal.
    return found != std::end(BoxContents) ? *found : BoxContent{selection, Core::BlockType::Block, GoalType::None};
}

// Whether a newcomer takes over from the choice so far.
bool ProbabilityCheck(float& total, float weight) {
    // Skipped weights do not count towards the total, and the total is above 0 when it divides.
    if (weight <= 0) {
        return false;
    }
    // The total includes the newcomer, which makes one pass enough. With weights 1 and 3, the
    // second replaces the first with chance 3/4, which leaves the first its 1/4.
    total += weight;
    return Random::Value() < weight / total;
}

} // namespace

BlockMaterial GetRandomBlockMaterial(float metal, float wood, float glass, float jelly) {
    using enum BlockMaterial;
    BlockMaterial result = Metal;
    float total = 0;
    for (const auto& [material, weight] : {std::pair(Metal, metal), {Wood, wood}, {Glass, glass}, {Jelly, jelly}}) {
        if (ProbabilityCheck(total, weight)) {
            result = material;
        }
    }
    return result;
}

Ref<SceneObject> SelectRandomTemplate(const IWeightedTemplateList& list) {
    int sum = 0;
    for (const RandomWeightedTemplate& entry : list.TemplateList()) {
        sum += entry.Weight;
    }
    // The draw is then reduced by each weight it passes. With weights 2 and 3, draws 0 and 1 take
    // the first entry, and 2 to 4 become 0 to 2 and take the second.
    int draw = CosmeticRandom().Range(0, sum);
    for (const RandomWeightedTemplate& entry : list.TemplateList()) {
        if (draw < entry.Weight) {
            return entry.Template;
        }
        draw -= entry.Weight;
    }
    // Reached when all weights are 0, since 0 < 0 fails for each entry. On an empty list at()
    // throws.
    return list.TemplateList().at(0).Template;
}

Core::BlockType GetBlockType(BlockSelection selection) {
    return ContentOf(selection).blockType;
}
GoalType GetGoalType(BlockSelection selection) {
    return ContentOf(selection).goalType;
}

BlockSelection GetBlockSelectionType(GoalType goalType) {
    // These two goals have no row in the table and would otherwise end in the exception below.
    if (goalType == GoalType::Light || goalType == GoalType::Firefly) {
        return BlockSelection::None;
    }
    const auto* found = std::ranges::find(BoxContents, goalType, &BoxContent::goalType);
    if (found == std::end(BoxContents)) {
        // The named goals are all handled above, so this is for a number without a name, such as
        // 3.
        throw std::out_of_range("blockType: " + EnumName(goalType));
    }
    return found->selection;
}

bool ContainsStaticGround(std::span<const Ref<Collider>> colliders) {
    return std::ranges::any_of(colliders, [](const Ref<Collider>& collider) {
        // Null entries are passed over, and one collider on the ground layer is enough.
        return collider && collider->GetSceneObject()->Layer() == "Ground";
    });
}

bool IsOutOfScreen(const Camera& camera, Vector3 worldPosition, Vector4 range) {
    const Vector2 point = camera.WorldToViewport(worldPosition);
    return point.x < range[0] || point.y < range[1] || point.x > range[2] || point.y > range[3];
}

std::string GenerateId() {
    return Random::Guid();
}

bool IsIdGenerated(std::string_view id) {
    return !id.empty() && id != "00000000-0000-0000-0000-000000000000";
}

} // namespace GameUtils
