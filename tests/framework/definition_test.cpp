/*
 * Reads component trees from definition text, writes them back and checks the faults raised on the
 * way. TRecorder and TInner describe their properties in a TClassInfo, through which ReadComponent
 * calls the setters and WriteComponent the getters. The setters, Loaded and TRecorder's destructor
 * add to the shared gLog, which turns the order of calls into a list that can be compared.
 * TRecordingForm serves as the root and adds an event method and a field for a named child. The
 * remaining tests cover ownership, list bounds and Assign.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/component.h"
#include "framework/controls.h"
#include "framework/definition_reader.h"
#include "framework/definition_writer.h"
#include "platform/Platform.h"
#include "tests/framework/nesting_component.h"

namespace {

// Shared by all objects in these tests, including those being destroyed, so it has to be cleared
// before a test relies on it.
std::vector<std::string> gLog;

enum class TFlavour { flVanilla, flMint, flCocoa };
// The position of a name must equal the enumerator's value, here and in kToppingNames, or text
// would be read as the wrong value.
constexpr const char* kFlavourNames[] = {"flVanilla", "flMint", "flCocoa"};
enum class TTopping { tpNuts, tpCream, tpSprinkles };
constexpr const char* kToppingNames[] = {"tpNuts", "tpCream", "tpSprinkles"};
// Names for particular integers: 0x404080 is written as clDusk, while a value not listed, such as
// 77, is written as a number.
constexpr std::pair<int64_t, const char*> kShades[] = {{0x404080, "clDusk"}, {0, "clNight"}};

class TInner : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo() {
        // Built on the first call, which also builds the parent's information first. That makes it
        // usable from the initialiser of `registered`, before main runs.
        static const TClassInfo info =
            TClassBuilder<TInner>("TInner", &TPersistent::StaticClassInfo()).Integer("Size", &TInner::Size, &TInner::SetSize, 1).Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    int Size() const { return FSize; }
    // A TInner has no name, so its log entry does not tell which recorder holds it.
    void SetSize(int size) {
        gLog.push_back("Inner.Size=" + std::to_string(size));
        FSize = size;
    }

private:
    int FSize = 1;
};

// Logs every writer call and its own life, so that order can be checked.
class TRecorder : public TNestingComponent {
public:
    explicit TRecorder(TComponent* owner) : TNestingComponent(owner) {}
    // The base class is still intact at this point, so Name() can be used.
    ~TRecorder() override { gLog.push_back("~" + Name()); }
    static const TClassInfo& StaticClassInfo() {
        // The writer emits properties in the order of these calls, so reordering them changes the
        // expected text further down. Each default must equal the member's initial value: a value
        // equal to it is not written, and reading back then relies on the constructor.
        static const TClassInfo info = TClassBuilder<TRecorder>("TRecorder", &TComponent::StaticClassInfo())
                                           .Integer("Count", &TRecorder::Count, &TRecorder::SetCount, 0)
                                           .String("Label", &TRecorder::Label, &TRecorder::SetLabel)
                                           .Bool("Active", &TRecorder::Active, &TRecorder::SetActive, true)
                                           .Reference("Partner", &TRecorder::Partner, &TRecorder::SetPartner)
                                           .Object("Inner", &TRecorder::Inner)
                                           .Enum("Flavour", &TRecorder::Flavour, &TRecorder::SetFlavour, kFlavourNames,
                                                 std::optional(TFlavour::flVanilla))
                                           .SetOf("Toppings", &TRecorder::Toppings, &TRecorder::SetToppings,
                                                  kToppingNames, std::optional(TSet<TTopping>{}))
                                           .Integer("Shade", &TRecorder::Shade, &TRecorder::SetShade, 0, kShades)
                                           .Event("OnPing", &TRecorder::OnPing)
                                           .Creatable()
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    void DefineProperties(TFiler& filer) override {
        // One call serves both directions: the first function takes the bytes read, the second
        // supplies those to write, and the last argument keeps an empty Data out of the text.
        filer.DefineBinaryProperty(
            "Data",
            [this](std::span<const uint8_t> bytes) {
                gLog.push_back(Name() + ".Data=" + std::to_string(bytes.size()) + " bytes");
                FData.assign(bytes.begin(), bytes.end());
            },
            [this] { return FData; }, !FData.empty());
    }

    // The suffix appears only if csLoading is still set after the inherited call; the expected log
    // has no such entry.
    void Loaded() override {
        TComponent::Loaded();
        gLog.push_back(Name() + ".Loaded" + (InState(csLoading) ? " (still loading)" : ""));
    }

    int Count() const { return FCount; }
    // The assignment inside the argument stores the value and passes it on to the log; the other
    // setters work the same way.
    void SetCount(int count) { Log("Count", std::to_string(FCount = count)); }
    const std::string& Label() const { return FLabel; }
    void SetLabel(const std::string& label) { Log("Label", FLabel = label); }
    bool Active() const { return FActive; }
    void SetActive(bool active) { Log("Active", (FActive = active) ? "True" : "False"); }
    TRecorder* Partner() const { return FPartner; }
    // The partner must not be null, as its name is logged.
    void SetPartner(TRecorder* partner) { Log("Partner", (FPartner = partner)->Name()); }
    // The object belongs to the recorder, so the reader changes it in place through this pointer
    // and there is no setter.
    TInner* Inner() { return &FInner; }
    TFlavour Flavour() const { return FFlavour; }
    void SetFlavour(TFlavour flavour) { Log("Flavour", std::to_string(static_cast<int>(FFlavour = flavour))); }
    TSet<TTopping> Toppings() const { return FToppings; }
    void SetToppings(TSet<TTopping> toppings) { Log("Toppings", std::to_string((FToppings = toppings).Bits())); }
    int Shade() const { return FShade; }
    void SetShade(int shade) { Log("Shade", std::to_string(FShade = shade)); }
    const TBytes& Data() const { return FData; }

    std::function<void(TObject*)> OnPing;

private:
    void Log(const std::string& property, const std::string& value) { gLog.push_back(Name() + "." + property + "=" + value); }

    int FCount = 0;
    std::string FLabel;
    bool FActive = true;
    TRecorder* FPartner = nullptr;
    TInner FInner;
    TFlavour FFlavour = TFlavour::flVanilla;
    TSet<TTopping> FToppings;
    int FShade = 0;
    TBytes FData;
};

class TRecordingForm : public TRecorder {
public:
    explicit TRecordingForm(TComponent* owner) : TRecorder(owner) {}
    static const TClassInfo& StaticClassInfo() {
        // Properties of TRecorder are inherited through the parent information. Method lets the
        // text name Ping as a handler, and Field has the reader store the child called Child1 in
        // the member.
        static const TClassInfo info = TClassBuilder<TRecordingForm>("TRecordingForm", &TRecorder::StaticClassInfo())
                                           .Method("Ping", &TRecordingForm::Ping)
                                           .Field("Child1", &TRecordingForm::Child1)
                                           .Build();
        return info;
    }
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // The cast is unchecked, so the sender must be a TComponent.
    void Ping(TObject* sender) { pings.push_back(static_cast<TComponent*>(sender)->Name()); }

    // Refers to a component owned by the form, so it is not deleted here.
    TRecorder* Child1 = nullptr;
    std::vector<std::string> pings;
};

// The comma expression registers the class during static initialisation, which lets the reader
// create a TRecorder from its name. TRecordingForm needs no registration because the tests
// construct the root themselves.
const bool registered = (RegisterClass(TRecorder::StaticClassInfo()), true);

// A missing resource is recorded as a failure and yields empty text rather than ending the test
// here.
std::string Fixture(const std::string& name) {
    const auto bytes = platform::EmbeddedResource(name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class DefinitionTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
};

TEST_F(DefinitionTest, ReadsInStoredOrderThroughWritersThenLoadsEachOnce) {
    ASSERT_TRUE(registered);
    TRecordingForm root(nullptr);
    ReadComponent(root, Fixture("recording.def"));
    // Values arrive in the order of the text, so Child2.Data precedes Child2.Shade although the
    // class declares Shade and the writer puts it first. Child1.Partner comes after all other
    // values because Child2 appears later in the text than Child1. Only then does Loaded run,
    // parents before children. Toppings=5 is bit 0 for tpNuts plus bit 2 for tpSprinkles.
    const std::vector<std::string> expected = {
        "Root.Count=3",           "Root.Label=It's\r\nsnowing",
        "Child1.Active=False",    "Inner.Size=12",
        "Child1.Flavour=1",       "Child1.Toppings=5",
        "Child1.Shade=4210816",   "Child1.Data=7 bytes",
        "Grandchild.Count=-7",    "Child2.Data=3 bytes",
        "Child2.Shade=77",        "Child1.Partner=Child2",
        "Root.Loaded",            "Child1.Loaded",
        "Grandchild.Loaded",      "Child2.Loaded",
    };
    EXPECT_EQ(gLog, expected);

    // Grandchild counts too: the root owns all the components read, while GetParentComponent
    // reflects the nesting in the text.
    ASSERT_EQ(root.ComponentCount(), 3);
    EXPECT_EQ(root.Child1, root.FindComponent("Child1"));
    EXPECT_EQ(root.Child1->GetParentComponent(), &root);
    // Names are looked up without regard to case.
    EXPECT_EQ(root.FindComponent("grandchild")->GetParentComponent(), root.Child1);
    EXPECT_EQ(root.Child1->Data(), (TBytes{'S', 'N', 'O', 'W', 0, 1, 0xFF}));

    // Both handlers lead to the root's Ping, even the one stored in Grandchild; what gets recorded
    // is the sender passed in.
    root.OnPing(&root);
    static_cast<TRecorder*>(root.FindComponent("Grandchild"))->OnPing(root.Child1);
    EXPECT_EQ(root.pings, (std::vector<std::string>{"Root", "Child1"}));
    EXPECT_FALSE(root.Child1->OnPing) << "an event without a stored handler stays unassigned";
}

TEST_F(DefinitionTest, WritesOnlyValuesThatDifferFromDefaults) {
    TRecordingForm root(nullptr);
    ReadComponent(root, Fixture("recording.def"));
    // Root has no Active line because True is the default. The quote in the label is doubled and
    // the line break is written as #13#10 between quoted parts.
    EXPECT_EQ(WriteComponent(root),
              "object Root: TRecordingForm\n"
              "  Count = 3\n"
              "  Label = 'It''s'#13#10'snowing'\n"
              "  OnPing = Ping\n"
              "  object Child1: TRecorder\n"
              "    Active = False\n"
              "    Partner = Child2\n"
              "    Inner.Size = 12\n"
              "    Flavour = flMint\n"
              "    Toppings = [tpNuts, tpSprinkles]\n"
              "    Shade = clDusk\n"
              "    Data = {\n"
              "      534E4F570001FF}\n"
              "    object Grandchild: TRecorder\n"
              "      Count = -7\n"
              "      OnPing = Ping\n"
              "    end\n"
              "  end\n"
              "  object Child2: TRecorder\n"
              "    Shade = 77\n"
              "    Data = {\n"
              "      00FF10}\n"
              "  end\n"
              "end\n");
}

TEST_F(DefinitionTest, WrittenDefinitionReadsBackToTheSameObjects) {
    TRecordingForm first(nullptr);
    ReadComponent(first, Fixture("recording.def"));
    const std::string written = WriteComponent(first);
    TRecordingForm second(nullptr);
    ReadComponent(second, written);
    EXPECT_EQ(WriteComponent(second), written);
    EXPECT_EQ(static_cast<TRecorder*>(second.FindComponent("Child2"))->Data(), (TBytes{0x00, 0xFF, 0x10}));
    // The reference must lead to the second tree's own Child2, not to the one in `first`.
    EXPECT_EQ(second.Child1->Partner(), second.FindComponent("Child2"));
}

TEST_F(DefinitionTest, FaultsRaiseAnErrorNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"object Root: TRecordingForm\n  Count = 1\n", "Line 3: 'end' expected"},
        {"object Root: TOther\nend\n", "Line 1: class TOther does not match TRecordingForm"},
        {"object Root: TRecordingForm\n  object X: TNoSuchClass\n  end\nend\n", "Line 2: class TNoSuchClass not found"},
        {"object Root: TRecordingForm\n\n  Colour = 1\nend\n", "Line 3: property Colour does not exist"},
        {"object Root: TRecordingForm\n  Outer.Size = 1\nend\n", "Line 2: property Outer does not exist"},
        {"object Root: TRecordingForm\n  Count = 'three'\nend\n",
         "Line 2: error reading Root.Count: Invalid property value"},
        {"object Root: TRecordingForm\n  Count = 99999999999\nend\n",
         "Line 2: error reading Root.Count: Invalid property value"},
        {"object Root: TRecordingForm\n  Flavour = flLemon\nend\n",
         "Line 2: error reading Root.Flavour: Invalid property value"},
        {"object Root: TRecordingForm\n  Toppings = [tpNuts, tpLemon]\nend\n",
         "Line 2: error reading Root.Toppings: Invalid property value"},
        {"object Root: TRecordingForm\n  OnPing = Pong\nend\n", "Line 2: method Pong not found in TRecordingForm"},
        {"object Root: TRecordingForm\n  Partner = Nobody\nend\n", "Line 2: component Nobody not found"},
        {"object Root: TRecordingForm\n  Data = file 'missing.bin'\nend\n",
         "Line 2: embedded file 'missing.bin' not found"},
        {"object Root: TRecordingForm\n  Data = {ABC}\nend\n", "Line 2: odd number of hexadecimal digits"},
        {"object Root: TRecordingForm\n  Label = 'open\nend\n", "Line 2: unterminated string"},
        {"object Root: TRecordingForm\n  Count = = 1\nend\n", "Line 2: property value expected"},
        {"object Root: TRecordingForm\nend\nend\n", "Line 3: text after the final 'end'"},
        {"object Root: TRecordingForm\n  object A: TRecorder\n  end\n  object a: TRecorder\n  end\nend\n",
         "Line 4: A component named a already exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gLog.clear();
        // A new root for each case, since a failed read may leave values and children behind.
        TRecordingForm root(nullptr);
        try {
            ReadComponent(root, c.text);
            ADD_FAILURE() << "no error raised";
        } catch (const EParserError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(DefinitionTest, OwnerFreesItsComponentsNewestFirst) {
    {
        // The inner block ends the owner's life before the log is compared.
        TRecorder owner(nullptr);
        owner.SetName("Owner");
        for (const char* name : {"A", "B", "C"}) (new TRecorder(&owner))->SetName(name);
        // Deleting a component directly also takes it off the owner's list, so it is not freed a
        // second time later.
        delete owner.FindComponent("B");
        EXPECT_EQ(owner.ComponentCount(), 2);
    }
    // The destructor body of TRecorder logs ~Owner before the base class frees what is left, which
    // puts the owner ahead of C and A.
    EXPECT_EQ(gLog, (std::vector<std::string>{"~B", "~Owner", "~C", "~A"}));
}

TEST_F(DefinitionTest, AnIndexOutsideTheListsIsAListError) {
    TRecorder owner(nullptr);
    TWinControl parent(nullptr);
    // With one component, index 1 is the first past the end. The parent has no controls, so even 0
    // is out of bounds there.
    new TRecorder(&owner);
    const struct {
        std::function<void()> access;
        const char* message;
    } cases[] = {
        {[&] { owner.Components(1); }, "List index out of bounds (1)"},
        {[&] { owner.Components(-1); }, "List index out of bounds (-1)"},
        {[&] { parent.Controls(0); }, "List index out of bounds (0)"},
    };
    for (const auto& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << "no error raised";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(DefinitionTest, AssignBetweenUnrelatedClassesNamesBoth) {
    TInner inner;
    TRecorder recorder(nullptr);
    // Both classes derive from TPersistent, so the call compiles and the mismatch shows only at
    // run time. A null source is reported as nil instead of being dereferenced.
    const struct {
        const TPersistent* source;
        const char* message;
    } cases[] = {{&recorder, "Cannot assign a TRecorder to a TInner"}, {nullptr, "Cannot assign a nil to a TInner"}};
    for (const auto& c : cases) {
        try {
            inner.Assign(c.source);
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
