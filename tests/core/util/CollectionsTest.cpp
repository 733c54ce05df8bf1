#include "core/util/collections/DictionaryExt.h"
#include "core/util/collections/EnumExt.h"
#include "core/util/collections/GenericList.h"
#include "core/util/collections/SerializableDictionary.h"
#include "core/util/pools/ObjectPool.h"
#include "core/util/random/FNVHash32.h"
#include "engine/reflect/Serialize.h"

#include <gtest/gtest.h>

using Ints = std::vector<int>;
using namespace EnumExt;

TEST(GameRandom, KeepsItsStoredSequence) {
    GameRandom random(1);
    EXPECT_EQ(random.NextInt(0), 0);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.NextInt(), 2113929215);
    EXPECT_EQ(random.NextInt(), 2139084799);
    EXPECT_EQ(random.GetCurrentSeed(), 1126174793148417);
    EXPECT_EQ(GameRandom(1).NextInt(-7), 6);
    EXPECT_EQ(GameRandom(1).Range(5, 15), 10);
    EXPECT_EQ(GameRandom(1).Range(10, 5), 10);
    EXPECT_EQ(GameRandom(-1).NextInt(), 0);
    EXPECT_THROW(GameRandom(0), std::invalid_argument);
}

TEST(FNVHash32, HashesIntegersLowByteFirst) {
    PaddockWorld::FNVHash32 hash;
    hash.InputInt(1);
    EXPECT_EQ(hash.Value(), -76958204);
    hash.ResetState();
    hash.InputLong(1);
    EXPECT_EQ(hash.Value(), 1048580676);
}

TEST(EnumExt, LazyResultsOwnTheirSourcesAndRunAgainOnEachWalk) {
    int seen = 0;
    const auto numbers = Except(Do(Ints{1, 2, 3}, [&](int) { ++seen; }), 2);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(FirstOrNothing(numbers).ToList(), Ints{1});
    EXPECT_EQ(numbers.ToList(), (Ints{1, 3}));
    EXPECT_EQ(seen, 4);
}

TEST(EnumExt, CombinesSequences) {
    EXPECT_EQ(Interleave(Ints{1, 2, 3}, Single(9)).ToList(), (Ints{1, 9, 2, 3}));
    EXPECT_EQ(InverseIntersect(Ints{1, 1, 2}, Ints{3, 2, 3}).ToList(), (Ints{1, 3}));
    EXPECT_EQ(DefaultIfEmpty(ExceptIndices(Ints{5}, {0}), Ints{7}).ToList(), Ints{7});
    EXPECT_EQ(Zip(Ints{2}, [](int n) { return n * n; }).First(), std::pair(2, 4));
    EXPECT_EQ(Print(std::vector<std::optional<int>>{1, {}, 2}), "12");
}

TEST(EnumExt, LazySortTakesTheLastOfEqualItemsFirst) {
    const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
    EXPECT_EQ(LazySort(Ints{1, 2, 3}, byTens).ToList(), (Ints{3, 1, 2}));
    EXPECT_EQ(LazySort(Ints{30, 10, 20}, byTens).ToList(), (Ints{10, 20, 30}));
}

TEST(ListExt, SeededDrawsAreFixed) {
    const auto shuffled = [](int64_t seed, int count) {
        Ints items{0, 1, 2, 3, 4};
        ListExt::ShuffleSeeded(items, seed, count);
        return items;
    };
    EXPECT_EQ(shuffled(77, 3), (Ints{1, 0, 2, 3, 4}));
    EXPECT_EQ(shuffled(12345, -1), (Ints{2, 1, 3, 4, 0}));

    Ints items{0, 1, 2, 3, 4};
    GameRandom random(1);
    EXPECT_THROW(TakeRandom(Ints{}, random), std::out_of_range);
    EXPECT_EQ(ListExt::TakeRandomElement(items, random), 0);
    EXPECT_THROW(ListExt::Shuffle(items, 5), std::out_of_range);
}

TEST(GenericList, SearchesThroughAFilter) {
    struct Even : IFilter<int> {
        bool Filter(const int& value) const override { return value % 2 == 0; }
    };
    GenericList<int> list(Ints{1, 2, 3, 4});
    EXPECT_EQ(list.FindLast(Even()), 4);
    list.Remove(list.FindAll(Even()));
    EXPECT_EQ(list.FindIndex(Even()), -1);
}

TEST(DictionaryHelper, MergesOneLevelDeep) {
    Json mine = Json::Parse(R"({"a": {"x": 1, "deep": {"p": 1}}, "b": 1})");
    DictionaryHelper::MergeDictionary(mine, Json::Parse(R"({"a": {"deep": {"q": 2}}, "b": 2})"), true);
    EXPECT_EQ(mine.Dump(), R"({"a":{"x":1,"deep":{"q":2}},"b":2})");
    EXPECT_EQ(DictionaryHelper::DictionaryToJson(OrderedMap<int, int>()), "{}");
}

TEST(SerializableDictionary, IsStoredAsParallelArrays) {
    using Counts = SerializableDictionary<int, int>;
    const std::string stored = R"({"m_keys":[7,3],"m_values":[1,2]})";
    EXPECT_EQ(FromJsonText<Counts>(stored).At(3), 2);
    EXPECT_EQ(ToJsonText(FromJsonText<Counts>(stored)), stored);
    EXPECT_TRUE(FromJsonText<Counts>("{}").empty());
    EXPECT_TRUE(FromJsonText<Counts>(R"({"m_keys":[1,2,3],"m_values":[1,2]})").empty());
}

TEST(ObjectPool, ReusesElementsAndNeverHandsOneOutTwice) {
    Ints& scratch = ListPool<int>::Get();
    scratch.push_back(1);
    ListPool<int>::Release(scratch);
    ListPool<int>::Release(scratch);
    const auto first = ListPool<int>::GetDisposable();
    const auto second = ListPool<int>::GetDisposable();
    EXPECT_EQ(&first.value, &scratch);
    EXPECT_NE(&second.value, &scratch);
    EXPECT_TRUE(scratch.empty());

    struct Spark : Kestrom::ObjectPool<Spark>::Item {};
    Kestrom::ObjectPool<Spark> sparks(2);
    Spark& spark = sparks.New();
    spark.Dispose();
    EXPECT_EQ(&sparks.New(), &spark);
}
