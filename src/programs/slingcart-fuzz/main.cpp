// libFuzzer's entry points: slingcart-fuzz TARGET CORPUS|INPUT [libFuzzer's flags], run in the project's folder.

#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_map>

#include "engine/base/Random.h"
#include "programs/slingcart-fuzz/FuzzTargets.h"
#include "programs/slingcart-fuzz/JsonMutation.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {
// Never destroyed: libFuzzer leaves through exit().
FuzzTargets* s_game = nullptr;

// libFuzzer changes an input several times over before it takes another, so the document that the last change wrote
// is kept, and an input that is that text again needs no reading.
struct LastChange {
    std::string text;
    Json document;
};
LastChange* s_lastChange = new LastChange();
// What libFuzzer's own change to the bytes wrote last. The next change takes it at once, and libFuzzer never takes it
// again unless it joins the corpus, so it is read but not kept.
std::string* s_lastByteChange = new std::string();

std::size_t ChangeBytes(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    s_lastChange->text.clear();
    const std::size_t changed = LLVMFuzzerMutate(data, size, maxSize);
    s_lastByteChange->assign(reinterpret_cast<const char*>(data), changed);
    return changed;
}

// libFuzzer takes each input of the corpus again and again, and reading a text costs the fuzzed build ten times as much
// as copying what was read. So what was read of each input is kept, the newest within a bound of their texts' size: a
// document, or that the text is none, which is as slow to tell when the fault lies deep in it.
class ReadInputs {
public:
    struct Read {
        bool isKnown = false;
        std::optional<Json> document;
    };

    Read Find(std::string_view text) const {
        const auto found = m_byText.find(text);
        return found != m_byText.end() ? Read{true, found->second->document} : Read{};
    }

    void Keep(std::string_view text, const std::optional<Json>& document) {
        m_kept.push_back({std::string(text), document});
        m_byText.emplace(m_kept.back().text, std::prev(m_kept.end()));
        for (m_size += text.size(); m_size > MostBytes; m_kept.pop_front()) {
            m_size -= m_kept.front().text.size();
            m_byText.erase(m_kept.front().text);
        }
    }

private:
    // A document takes about six times its text's size. The level fuzzer's corpus grows to some 60 MB in 20 minutes,
    // and an input that fell out of a smaller bound was read again whenever it was taken again.
    static constexpr std::size_t MostBytes = 96 << 20;

    struct Input {
        std::string text;
        std::optional<Json> document;
    };

    std::list<Input> m_kept;
    std::unordered_map<std::string_view, std::list<Input>::iterator> m_byText;
    std::size_t m_size = 0;
};
ReadInputs* s_readInputs = new ReadInputs();
} // namespace

extern "C" {

int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 3) throw std::invalid_argument("usage: slingcart-fuzz TARGET CORPUS|INPUT [FLAG...]");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    char** words = *arguments;
    s_game = new FuzzTargets(words[1]);
    // The game is never destroyed, so the player's folder that it made is removed on the way out.
    static const std::string folder = s_game->Folder();
    std::atexit([] { Files::DeleteFolder(folder); });
    if (const std::string corpus = words[2]; !Files::Exists(corpus)) {
        int number = 0;
        for (const std::string& seed : s_game->Seeds()) {
            Files::Write(Files::Join(corpus, "seed-" + std::to_string(number++)), seed);
        }
    }
    words[1] = words[0];
    ++*arguments;
    --*count;
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s_game->Feed({data, data + size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    RandomSource random(seed);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A tenth of the changes are libFuzzer's own, to the bytes, which need no document.
    if (random.Value() < 0.1f) return ChangeBytes(data, size, maxSize);
    std::optional<Json> document;
    if (input == s_lastChange->text) {
        document = std::move(s_lastChange->document);
    } else if (input == *s_lastByteChange) {
        document = Json::TryParse(input);
    } else if (ReadInputs::Read read = s_readInputs->Find(input); read.isKnown) {
        document = std::move(read.document);
    } else {
        document = Json::TryParse(input);
        s_readInputs->Keep(input, document);
    }
    s_lastChange->text.clear();
    if (!document) return ChangeBytes(data, size, maxSize);

    for (int changes = random.Range(1, 5); changes > 0; --changes) {
        MutateJson(*document, random);
    }
    std::string text = document->Dump();
    if (text.size() > maxSize) {
        text.resize(maxSize);
    } else {
        s_lastChange->document = std::move(*document);
        s_lastChange->text = text;
    }
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
}
