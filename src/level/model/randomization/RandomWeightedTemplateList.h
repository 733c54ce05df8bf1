/*
 * Holds templates with their weights and offers them through the IWeightedTemplateList interface,
 * without choosing among them itself.
 */
#pragma once

#include "core/util/rules/RandomWeightedTemplate.h"

// Templates to choose from by weight.
struct RandomWeightedTemplateList : IWeightedTemplateList {
    DESCRIBED(RandomWeightedTemplateList)

    const std::vector<RandomWeightedTemplate>& TemplateList() const override { return m_templateToSpawn; }

    std::vector<RandomWeightedTemplate> m_templateToSpawn;
};
