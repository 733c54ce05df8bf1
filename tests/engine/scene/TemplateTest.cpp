/*
 * Loads JSON templates into trees of scene objects and checks what overriding, cloning and
 * cross-referencing do to fields and references. The small component and data types are described
 * first, so that templates can name them, their fields and the method SetWatts. The fixture
 * registers a template called "Room", which several tests then spawn, nest, extend or clone. The
 * last test goes the other way: it registers broken templates one at a time and matches the faults
 * reported for them.
 */
#include "engine/reflect/Describe.h"
#include "engine/scene/AssetCheck.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

struct Lamp : Behaviour {
    DESCRIBED(Lamp, Behaviour)
    void SetWatts(int watts) { m_watts = watts; }

    int m_watts = 40;
    std::string m_hum;
};

struct NeonLamp : Lamp {
    DESCRIBED(NeonLamp, Lamp)
};

struct Wire {
    DESCRIBED(Wire)
    Ref<Lamp> to;
    float length = 1;
};

struct LampPrices : DataAsset {
    DESCRIBED(LampPrices, DataAsset)
    int price = 0;
    Ref<Lamp> sample;
};

struct LampSwitch : Behaviour {
    DESCRIBED(LampSwitch, Behaviour)
    Ref<Lamp> m_lamp;
    Ref<SceneObject> m_spare;
    Ref<LampPrices> m_prices;
    std::vector<Wire> m_wires;
    CallList m_onFlip;
};

DESCRIBE(Lamp) {
    // Templates write this field as "watts", without the m_ prefix. A bare value sets it too, as
    // in "Lamp": 60.
    FIELDS(m_watts);
    FIELD(m_hum).Names("hum");
    // Listing the method lets a call list name it, as in "Desk.SetWatts(5)".
    METHODS(SetWatts);
}

DESCRIBE(NeonLamp) {}

DESCRIBE(Wire) {
    // The order matters: ["Desk", 2] fills to and then length, while a bare "Lamp" gives only to.
    FIELDS(to, length);
}

DESCRIBE(LampPrices) {
    FIELDS(price, sample);
}

DESCRIBE(LampSwitch) {
    FIELDS(m_lamp, m_wires, m_onFlip);
    // These two may stay unset, as they do in Room. An unset m_lamp is reported as a fault.
    OPTIONAL_FIELDS(m_spare, m_prices);
}

const NameCheck s_humCheck("hum", [](const std::string& name, Object*) { return name == "low"; });

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        // Room gives no "lamp" for its LampSwitch, yet m_lamp ends up on the child /Lamp. The lamp
        // on Desk sets only its hum, so its watts stay at the default 40.
        AssetLibrary::AddFile("Room.template.json", R"json({
            "LampSwitch": {"wires": [["Desk", 2], "Lamp"], "onFlip": ["Desk.SetWatts(5)", "Lamp.SetActive(false)"]},
            "/Lamp": {"Lamp": 60},
            "/Corner": {"/Desk": {"Lamp": {"hum": "low"}}}
        })json");
    }

    static int WattsAt(const Ref<SceneObject>& root, std::string_view path) {
        return root->GetTransform()->Find(path)->GetComponent<Lamp>()->m_watts;
    }
};

TEST_F(TemplateTest, NestedTemplatesAreOverriddenAndKeepTheirOwnReferences) {
    const Ref<SceneObject> house = Spawn(R"({
        "/Room": "Room",
        "/Room#2": {"template": "Room", "pos": [4, 0], "/Lamp": {"NeonLamp": {}}, "/Corner/Desk": {"Lamp": 7}},
        "/Shed": {"template": "Room", "/Corner": null, "LampSwitch": {"wires": [], "onFlip": null}}
    })");
    const auto switches = house->GetComponentsInChildren<LampSwitch>();
    ASSERT_EQ(switches.size(), 3u);

    // The switches come in the order the rooms are written: Room, Room#2, Shed.
    EXPECT_EQ(switches[0]->m_wires.at(0).to->m_watts, 40);
    EXPECT_EQ(switches[0]->m_wires.at(0).length, 2);
    EXPECT_EQ(switches[1]->m_wires.at(0).to->m_watts, 7);
    // The override changes the component's type but gives no values, so the 60 from Room has to
    // carry over and m_lamp has to point at the new component.
    EXPECT_EQ(switches[1]->m_lamp.As<NeonLamp>()->m_watts, 60);
    EXPECT_EQ(switches[1]->m_lamp->GetTransform()->Position().x, 4);
    // The "#2" keeps the two keys apart and does not become part of the object's name.
    EXPECT_EQ(switches[1]->Name(), "Room");
    // The null removed Corner and left only Lamp. The same override empties wires and onFlip,
    // because both refer to the Desk inside Corner.
    EXPECT_EQ(switches[2]->GetTransform()->ChildCount(), 1);
}

TEST_F(TemplateTest, ACloneOfALiveTreePointsIntoItself) {
    const Ref<SceneObject> outsider = SceneObject::Create("Outsider");
    const Ref<LampSwitch> original = Instantiate(AssetLibrary::Load<LampSwitch>("Room"));
    original->m_lamp->m_watts = 99;
    original->m_spare = outsider;

    const Ref<LampSwitch> clone = Instantiate(original, Vector3(1, 2, 0), 0.0f);
    // Runs Desk.SetWatts(5) and Lamp.SetActive(false). Both must act on the clone's own objects,
    // so the original's Desk stays at 40.
    clone->m_onFlip.Invoke();

    EXPECT_EQ(clone->m_lamp->m_watts, 99);
    EXPECT_TRUE(clone->m_lamp->GetTransform()->IsChildOf(clone->GetTransform()));
    EXPECT_TRUE(clone->m_wires.at(1).to == clone->m_lamp);
    // A reference to something outside the copied tree is kept as it is, unlike those that point
    // inside it.
    EXPECT_TRUE(clone->m_spare == outsider);
    EXPECT_EQ(WattsAt(clone->GetSceneObject(), "Corner/Desk"), 5);
    EXPECT_EQ(WattsAt(original->GetSceneObject(), "Corner/Desk"), 40);
    EXPECT_FALSE(clone->m_lamp->IsActiveAndEnabled());
}

TEST_F(TemplateTest, PartsMoveOntoTheTransformThatAnOverrideSwapsIn) {
    AssetLibrary::AddFile("Bulb.template.json", R"({"Lamp": 60, "/Socket": {"Lamp": 5}})");
    AssetLibrary::AddFile("Sign.template.json",
                          R"({"template": "Bulb", "rect": [10, 10], "/Socket": {"rect": [2, 2]}})");
    // Bulb has plain transforms and Sign gives both objects a "rect". The loaded template and a
    // spawned instance are both checked, since each must have its lamps attached to the new
    // RectTransform.
    for (const Ref<SceneObject>& sign : {Ref(AssetLibrary::Load<Lamp>("Sign")->GetSceneObject()), Spawn(R"("Sign")")}) {
        const auto lamps = sign->GetComponentsInChildren<Lamp>(Inactive::Include);
        ASSERT_EQ(lamps.size(), 2u);
        for (const Lamp* lamp : lamps) {
            const Ref<RectTransform> rect = RectTransform::Of(lamp);
            ASSERT_TRUE(rect) << lamp->Name();
            EXPECT_EQ(lamp->GetTransform(), rect.Get()) << lamp->Name();
            EXPECT_EQ(rect->GetTransform(), rect.Get()) << lamp->Name();
        }
    }
}

TEST_F(TemplateTest, TemplatesAndDataAssetsMayReferToEachOther) {
    AssetLibrary::AddFile("LampPrices.data.json", R"({"price": 3, "sample": "Shop/Lamp"})");
    AssetLibrary::AddFile("Shop.template.json",
                          R"({"template": "Room", "LampSwitch": {"prices": "LampPrices", "spare": "@Shop"}})");
    // Loading Shop needs LampPrices, whose sample points back into Shop, so the circle must
    // resolve to the same Lamp rather than load without end.
    const Ref<LampSwitch> shop = AssetLibrary::Load<LampSwitch>("Shop");

    EXPECT_TRUE(shop->m_prices->sample == shop->m_lamp);
    // "@Shop" refers to the template itself.
    EXPECT_TRUE(shop->m_spare->IsTemplate());
    EXPECT_FALSE(shop->IsAwake());
    EXPECT_EQ(DataAsset::Copy(shop->m_prices)->price, 3);
}

TEST_F(TemplateTest, FaultsAreRefusedWithFileAndPath) {
    // Each pair holds a template and a part of the fault it must cause. An empty part matches any
    // message, so those cases ask only that a fault names the file. The 100000 open brackets check
    // that very deep nesting is reported and does not bring the program down.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"/A": {"Lump": {}}})", "/A Lump: \"Lump\" is not a described component type"},
        {R"({"/A": {"Lamp": {"volts": 1}}})", "/A Lamp: Lamp has no field \"volts\""},
        {R"({"/A": {"Lamp": {"watts": "many"}}})", "/A Lamp.watts: expected a whole number"},
        {R"({"/A": {"LampSwitch": {}}})", "Bad/A LampSwitch.m_lamp: a required reference to a Lamp is not set"},
        {R"({"Lamp": {}, "LampSwitch": {"lamp": ".", "wires": [{}]}})", "m_wires.to: a required reference"},
        {R"({"/A": {}, "LampSwitch": "A"})", "\"A\" has no Lamp"},
        {R"({"Lamp": {}, "LampSwitch": {"lamp": ".", "onFlip": "Explode"}})", "lists a method \"Explode\""},
        {R"({"Lamp": {"hum": "high"}})", "Bad Lamp.m_hum: there is no hum \"high\""},
        {R"({"position": 1})", "position: unknown key"},
        {R"({"/A": "Bad"})", "contains itself"},
        {R"({"/A": )", ""},
        {std::string(100000, '['), ""},
    };
    for (const auto& [text, fault] : cases) {
        // Each case starts anew, because all of them register the same file name.
        Restart();
        AssetLibrary::AddFile("Bad.template.json", text);
        EXPECT_THAT(CheckAuthoredAssets(), testing::Contains(testing::AllOf(testing::StartsWith("Bad.template.json"),
                                                                            testing::HasSubstr(fault))));
    }
}

} // namespace
