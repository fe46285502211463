// Declared JSON records on any text: a read never crashes, and what was read writes and reads back the same.
#include <optional>
#include <vector>

#include "FuzzSupport.h"
#include "engine/platform/Json.h"
#include "game/foundation/save/GameDataVersion5.h"

namespace {

// The values leave a gap, so a number such as 3 fits the underlying type but matches no
// enumerator.
enum class Kind : int16_t { A = 0, B = 7 };

struct Inner {
    int8_t small = 0;
    uint64_t big = 0;
    std::optional<double> maybe;

    // Hands the visitor each name with the member itself, so one list can serve for filling a
    // record and for writing it out. A member missing here would drop out of the round trip
    // unnoticed.
    template <class V>
    void Fields(V& v) {
        v("small", small);
        v("big", big);
        v("maybe", maybe);
    }
};

// Every field kind a record may declare.
struct Everything {
    bool flag = false;
    int32_t count = 0;
    int64_t ticks = 0;
    uint32_t version = 0;
    float cash = 0;
    double average = 0;
    Kind kind = Kind::A;
    std::string name;
    // An element may be empty, so absent records inside a list are covered as well as the absent
    // single one below.
    std::vector<std::optional<Inner>> inners;
    std::vector<std::vector<float>> grid;
    std::optional<Inner> single;

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("ticks", ticks);
        v("version", version);
        v("cash", cash);
        v("average", average);
        v("kind", kind);
        v("name", name);
        v("inners", inners);
        v("grid", grid);
        v("single", single);
    }
};

template <class T>
void RoundTrip(std::string_view text) {
    T record;
    // Refusing the text is a valid outcome; only accepted records have to keep the promises below.
    if (!engine::Json::Read(text, record)) return;
    const std::string written = engine::Json::Write(record);
    T back;
    fuzz::Require(engine::Json::Read(written, back), "a written record does not read back");
    // Compares the two written texts, not the input, which may differ in spacing or layout. It
    // also spares the records an equality operator.
    fuzz::Require(engine::Json::Write(back) == written, "a record changes on a round trip");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    RoundTrip<Everything>(text);
    RoundTrip<game::GameDataVersion5>(text);
    return 0;
}
