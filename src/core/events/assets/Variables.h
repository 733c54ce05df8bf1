#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/DataAsset.h"

class SceneObject;

// A value that is a data asset, shared by all who refer to it. It starts each run at its default and is never saved.
template <class T>
class VariableAsset : public DataAsset {
public:
    const T& CurrentValue() const { return m_currentValue; }
    void SetCurrentValue(T value) { m_currentValue = std::move(value); }

    T DefaultValue{};

private:
    void OnEnable() override { m_currentValue = DefaultValue; }

    T m_currentValue{};
};

class FloatVariable : public VariableAsset<float> {
    DESCRIBED(FloatVariable, DataAsset)
};

class IntVariable : public VariableAsset<int> {
    DESCRIBED(IntVariable, DataAsset)
};

class StringVariable : public VariableAsset<std::string> {
    DESCRIBED(StringVariable, DataAsset)
};

class SceneObjectVariable : public VariableAsset<Ref<SceneObject>> {
    DESCRIBED(SceneObjectVariable, DataAsset)
};

class AnimationCurveVariable : public VariableAsset<Curve> {
    DESCRIBED(AnimationCurveVariable, DataAsset)
};

// A field that is authored either as a constant or as a variable.
template <class T, class Variable>
class VariableReference {
public:
    const T& Value() const { return useConstant ? constantValue : variable->CurrentValue(); }

protected:
    bool useConstant = true;
    T constantValue{};
    Ref<Variable> variable;
};

class FloatReference : public VariableReference<float, FloatVariable> {
    DESCRIBED(FloatReference)
};

class IntReference : public VariableReference<int, IntVariable> {
    DESCRIBED(IntReference)
};

class StringReference : public VariableReference<std::string, StringVariable> {
    DESCRIBED(StringReference)
};
