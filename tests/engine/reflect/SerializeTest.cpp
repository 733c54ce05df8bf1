/*
 * Checks that described structs go to JSON and back, both as text and as a Json value in the plain
 * style. Each described struct lists its own fields once, through FIELDS or type.Field, and
 * reading and writing both follow that list, so a field left out of it would be missing from the
 * expected text. Letters held by shared_ptr cover null entries and type hints; the last test asks
 * type information for bases and interfaces.
 */
#include "engine/reflect/Serialize.h"

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"

#include <gmock/gmock.h>

namespace {

enum class Stuff { None = -1, Wood = 1, Glass = 2 };
ENUM_NAMES(Stuff, None, Wood, Glass)

struct Letter {
    DESCRIBED(Letter)
    virtual ~Letter() = default;
    int id = 0;
};

struct GiftLetter : Letter {
    DESCRIBED(GiftLetter, Letter)
    std::string gift;
};

template <class Score>
struct Scored {
    DESCRIBED(Scored)
    Score score{};
};

template <class Score>
void Scored<Score>::Describe(TypeBuilder<Scored>& type) {
    FIELDS(score);
}

struct Saved : Scored<std::int64_t> {
    DESCRIBED(Saved, Scored<std::int64_t>)
    enum class Mood { Calm, Cross };
    friend ENUM_NAMES(Mood, Calm, Cross);

    Stuff stuff = Stuff::None;
    Mood mood = Mood::Calm;
    int lives = 5;
    Vector2 at{};
    OrderedMap<int, std::vector<bool>> stars;
    std::optional<std::string> nick;
    std::vector<std::shared_ptr<Letter>> letters;
    std::set<std::string> tags;
};

DESCRIBE(Letter) {
    FIELDS(id);
}

DESCRIBE(GiftLetter) {
    FIELDS(gift);
}

DESCRIBE(Saved) {
    // Stored under another key than the member's name, so the JSON and the paths in errors say
    // material, not stuff.
    type.Field("material", &Saved::stuff);
    FIELDS(mood, lives, at, stars, nick, letters, tags);
}

struct IShared {
    virtual ~IShared() = default;
    int mark = 7;
};
struct ILeft : virtual IShared {};
struct Joined : ILeft, Object {};

TEST(SerializeTest, BothFormsRoundTrip) {
    // The score is 2^53 + 1, which a double would round to 9007199254740992, so it must pass
    // through as a 64-bit integer. Key 9 stands before 3 to show that the map keeps the order it
    // was read in.
    const std::string general =
        R"({"score":9007199254740993,"material":"Glass","mood":"Cross","lives":2,)"
        R"("at":{"x":1.5,"y":2.0},"stars":{"9":[true],"3":[]},"nick":null,"letters":[],"tags":["cart","pig"]})";
    const auto saved = FromJsonText<Saved>(general);
    EXPECT_EQ(ToJsonText(saved), general);

    const Json plain = ToJson(saved, JsonStyle::Plain());
    EXPECT_EQ(plain["material"].AsInt(), 2);
    EXPECT_EQ(ToJsonText(FromJson<Saved>(plain)), general);
    // A set keeps one of each, in order.
    EXPECT_THAT(FromJsonText<Saved>(R"({"tags":["pig","cart","pig"]})").tags, testing::ElementsAre("cart", "pig"));
}

TEST(SerializeTest, SkipsUnknownKeysAndKeepsDefaults) {
    EXPECT_EQ(FromJsonText<Saved>(R"({"later":[1],"lives":null})").lives, 5);
}

TEST(SerializeTest, AHintRestoresTheSubclassButNothingElse) {
    const JsonStyle style = JsonStyle::WithTypeHint("__type");
    using Letters = std::vector<std::shared_ptr<Letter>>;
    const auto gift = std::make_shared<GiftLetter>();
    gift->gift = "coins";

    const auto read = FromJson<Letters>(ToJson(Letters{gift, nullptr}, style), style);
    EXPECT_EQ(dynamic_cast<GiftLetter&>(*read.at(0)).gift, "coins");
    EXPECT_EQ(read.at(1), nullptr);
    // Saved is described but is no Letter, so its hint must fail the read instead of putting a
    // foreign object into the list.
    EXPECT_FALSE(TryFromJsonText<Letters>(R"([{"__type":"Saved"}])", style));
}

TEST(SerializeTest, AFaultNamesItsPath) {
    // A path counts elements from zero, so letters.1 is the second letter. 4294967296 is 2^32, one
    // more than 32 bits can hold.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"letters":[{},{"id":"x"}]})", "letters.1.id: "},
        {R"({"lives":4294967296})", "lives: 4294967296 is out of range"},
        {R"({"material":"Iron"})", "material: \"Iron\" is not one of None, Wood, Glass"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { FromJsonText<Saved>(fault.first); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(fault.second)));
    }
}

TEST(TypeInfoTest, FindsBasesAndInterfacesThatNobodyListed) {
    Joined joined;
    EXPECT_EQ(joined.GetTypeInfo().Base(), &TypeOf<Object>());
    EXPECT_EQ(RefAs<IShared>(&joined).Get(), static_cast<IShared*>(&joined));
    EXPECT_FALSE(RefAs<class NeverDefined>(&joined));
}

} // namespace
