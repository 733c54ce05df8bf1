/*
 * Keeps the registered steps sorted by stage and then name, and runs them in that order; what one
 * throws becomes a fault, and the next still runs.
 */
#include "programs/slingcart-assets/BuildStep.h"

namespace {

std::map<std::pair<BuildStep::Stage, std::string>, BuildStep::Function>& Steps() {
    // Made on first use, because steps register from static objects in other files, whose order of
    // construction is not fixed.
    static std::map<std::pair<BuildStep::Stage, std::string>, BuildStep::Function> steps;
    return steps;
}

} // namespace

BuildStep::BuildStep(std::string name, Function run, Stage stage) {
    Steps()[{stage, std::move(name)}] = run;
}

void BuildStep::RunAll(AssetBuild& build) {
    for (const auto& step : Steps()) {
        build.GetFaults().Catch(step.first.second, [&] { step.second(build); });
    }
}
