// Any text either reads into a component tree or raises the parser's error; a
// tree that reads writes back to text that reads to the same tree.

#include <cstdlib>
#include <string_view>

#include "framework/definition_reader.h"
#include "framework/definition_writer.h"
#include "tests/framework/nesting_component.h"

namespace {

// Takes any nested objects, so that the reader's object handling runs too.
class TFuzzComponent : public TNestingComponent {
public:
    explicit TFuzzComponent(TComponent* owner) : TNestingComponent(owner) {}
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info =
            TClassBuilder<TFuzzComponent>("TFuzzComponent", &TComponent::StaticClassInfo())
                .Integer("Count", &TFuzzComponent::Count, &TFuzzComponent::SetCount, 0)
                .String("Caption", &TFuzzComponent::Caption, &TFuzzComponent::SetCaption)
                .Creatable()
                .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    int Count() const { return FCount; }
    void SetCount(int count) { FCount = count; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption) { FCaption = caption; }

private:
    int FCount = 0;
    std::string FCaption;
};

const bool registered = (RegisterClass(TFuzzComponent::StaticClassInfo()), true);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TFuzzComponent root(nullptr);
    try {
        ReadComponent(root, text, nullptr);
    } catch (const EParserError&) {
        return 0;
    }
    const std::string written = WriteComponent(root);
    TFuzzComponent again(nullptr);
    ReadComponent(again, written, nullptr);
    if (!registered || WriteComponent(again) != written) std::abort();
    return 0;
}
