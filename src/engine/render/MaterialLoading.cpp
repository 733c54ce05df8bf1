// Loads *.glsl and *.material.json assets by name.
#include "engine/assets/AssetStore.h"
#include "engine/reflect/Serialize.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetLibrary.h"

namespace {

// A name without a source gives null, not an exception.
std::unique_ptr<Shader> LoadShader(const std::string& name) {
    std::optional<std::string> source = AssetStore::Current().Read("glsl", name);
    return source ? std::make_unique<Shader>(name, std::move(*source)) : nullptr;
}

// The kind of JSON value picks the setter: a number is stored as a float, an array as a vector, a
// string that begins with '#' as a colour, and another string is taken as the name of a texture to
// load.
void ReadProperty(Material& material, const std::string& name, const Json& value) {
    if (value.IsNumber()) {
        material.SetFloat(name, value.AsFloat());
    } else if (value.IsArray()) {
        // Numbers left out stay zero, so [2, 3] is stored as (2, 3, 0, 0). The size is checked
        // before the loop, which would otherwise write past the fourth component.
        Vector4 vector(0);
        if (value.Size() > 4) throw JsonError(name + " has more than four numbers");
        for (size_t i = 0; i < value.Size(); ++i)
            vector[static_cast<int>(i)] = value[i].AsFloat();
        material.SetVector(name, vector);
    } else if (value.AsString().starts_with('#')) {
        material.SetColor(name, FromJson<Color>(value));
    } else {
        material.SetTexture(name, AssetLibrary::Load<Texture>(value.AsString()));
    }
}

std::unique_ptr<Material> ReadMaterial(const std::string& name, const Json& json) {
    // Read ahead of the loop because the material's constructor takes the shader. Without the key
    // the pointer stays null, which GetShader answers with the tinted shader.
    const Ref<Shader> shader = json.Has("shader") ? AssetLibrary::Load<Shader>(json["shader"].AsString()) : nullptr;
    auto material = std::make_unique<Material>(shader, name);
    for (const auto& [key, value] : json.Members()) {
        if (key == "blend") {
            const std::optional<BlendMode> blend = ParseEnum<BlendMode>(value.AsString());
            if (!blend) throw JsonError("there is no blend mode \"" + value.AsString() + "\"");
            material->SetBlend(*blend);
        } else if (key == "overhang") {
            material->SetOverhang(FromJson<Vector4>(value));
        } else if (key == "opaqueAs") {
            material->SetOpaqueAs(value.AsString());
        } else if (key == "keywords") {
            // SetKeyword sorts and drops repeats, so the order in the asset makes no difference.
            for (const Json& keyword : value.Items())
                material->SetKeyword(keyword.AsString(), true);
        } else if (key.starts_with('_')) {
            ReadProperty(*material, key, value);
        } else if (key != "shader") {
            // A misspelt key stops the load here, where skipping it would leave the material
            // silently at its defaults.
            throw JsonError("unknown key \"" + key + "\"; a property's name starts with an underscore");
        }
    }
    return material;
}

std::unique_ptr<Material> LoadMaterial(const std::string& name) {
    const AssetStore& store = AssetStore::Current();
    const std::optional<std::string> text = store.Read("material", name);
    if (!text) return nullptr;
    try {
        return ReadMaterial(name, Json::ParseAuthored(*text, name));
    } catch (const JsonError& error) {
        // The errors thrown while reading the members name only a key or a value, so the asset's
        // source is put in front.
        throw JsonError(store.SourceOf("material", name) + ": " + error.what());
    }
}

// The load functions are not called directly here; they are handed to these two objects, which are
// constructed with the program's other statics.
const AssetLoader<Shader> s_shaderLoader(LoadShader);
const AssetLoader<Material> s_materialLoader(LoadMaterial);

} // namespace
