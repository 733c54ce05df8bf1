#pragma once

#include "engine/inject/Inject.h"
#include "engine/inject/ServiceHooks.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Behaviour.h"

#include <tuple>
#include <utility>
#include <vector>

class ITutorialActionDefinition;

// A step of a tutorial graph as it is authored on a scene object: it holds one definition and gives it to the graph.
// The steps that it lists after its own start side by side once its own definition has ended.
class TABehaviour : public Behaviour {
    DESCRIBED(TABehaviour, Behaviour)

public:
    virtual ITutorialActionDefinition& GetAction() = 0;
    const std::vector<Ref<TABehaviour>>& TASubBehaviours() const { return m_subBehaviours; }

private:
    std::vector<Ref<TABehaviour>> m_subBehaviours;
};

namespace detail {
struct NoCollaborator {};
template <std::size_t Index, class... Collaborators>
using CollaboratorAt =
    std::tuple_element_t<Index,
                         std::tuple<Collaborators..., NoCollaborator, NoCollaborator, NoCollaborator, NoCollaborator>>;
} // namespace detail

// The wrapper of one kind of step: the definition is authored inline as "actionDef", and the collaborators, up to four,
// come from the scene's container and go straight on to the definition, in this order.
template <class Definition, class... Collaborators>
class TABehaviourOf : public TABehaviour, public IInjected {
    DESCRIBED(TABehaviourOf, TABehaviour)
    static_assert(sizeof...(Collaborators) <= 4);

public:
    ITutorialActionDefinition& GetAction() override { return m_actionDef; }

protected:
    Definition m_actionDef;

private:
    void OnInjected() override {
        if constexpr (sizeof...(Collaborators) > 0) Forward(std::index_sequence_for<Collaborators...>());
    }

    template <std::size_t... Indices>
    void Forward(std::index_sequence<Indices...>) {
        m_actionDef.Inject(Collaborator<Indices>()...);
    }

    template <std::size_t Index>
    const Ref<detail::CollaboratorAt<Index, Collaborators...>>& Collaborator() const {
        if constexpr (Index == 0)
            return m_collaborator1;
        else if constexpr (Index == 1)
            return m_collaborator2;
        else if constexpr (Index == 2)
            return m_collaborator3;
        else
            return m_collaborator4;
    }

    Inject<detail::CollaboratorAt<0, Collaborators...>> m_collaborator1;
    Inject<detail::CollaboratorAt<1, Collaborators...>> m_collaborator2;
    Inject<detail::CollaboratorAt<2, Collaborators...>> m_collaborator3;
    Inject<detail::CollaboratorAt<3, Collaborators...>> m_collaborator4;
};

template <class Definition, class... Collaborators>
void TABehaviourOf<Definition, Collaborators...>::Describe(TypeBuilder<TABehaviourOf>& type) {
    type.Field("actionDef", &Self::m_actionDef);
    constexpr std::size_t count = sizeof...(Collaborators);
    if constexpr (count >= 1) type.Injects(&Self::m_collaborator1);
    if constexpr (count >= 2) type.Injects(&Self::m_collaborator2);
    if constexpr (count >= 3) type.Injects(&Self::m_collaborator3);
    if constexpr (count >= 4) type.Injects(&Self::m_collaborator4);
}
