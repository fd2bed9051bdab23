// The game's folders form layers (game/layers.txt, lowest first): a file may include headers of
// its own folder and of the folders before it, never of a folder after it, so the hubs and shared
// types stay low and every cross-listening goes downward. The engine and the stand-ins know
// nothing of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/core/PlatformerCore.h"
#include "game/core/StateMachineHandler.h"
#include "game/frame/GameFrame.h"
#include "game/services/GameServices.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string instead of an error, so callers that depend
// on the content have to check it, as SetUp does with the layer list.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A null pointer must not reach the fs::path constructor, so an unset variable becomes an empty
// path, which the fixture tests for.
fs::path SourceRoot() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return root ? fs::path(root) : fs::path();
}

// The order of the lines is the layer order, and a layer's index in the result is its rank. Lines
// are taken without trimming, and a comment needs its '#' in the first column.
std::vector<std::string> ReadLayers(const std::string& text) {
    std::vector<std::string> layers;
    std::stringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        layers.push_back(line);
    }
    return layers;
}

// The index of the layer a path under game/ ("core/Player.h") belongs to: the longest layer
// folder it lies in (game/modes/vehicles/X.h is in modes/vehicles, not modes).
std::optional<size_t> LayerOf(const std::string& path, const std::vector<std::string>& layers) {
    std::optional<size_t> best;
    for (size_t i = 0; i < layers.size(); ++i) {
        // The added slash makes the prefix end at a folder boundary, so a layer "core" does not
        // claim a path such as "corex/A.h".
        const std::string folder = layers[i] + "/";
        if (path.rfind(folder, 0) != 0) continue;
        // The longest match wins wherever it stands in the list. With "modes" at 1 and
        // "modes/vehicles" at 3, "modes/vehicles/Moto.h" first gets 1 and then 3. A path in no
        // layer leaves the result empty.
        if (!best || layers[i].size() > layers[*best].size()) best = i;
    }
    return best;
}

// "file:line includes game/x" for every include that goes up the layer order (or out of it).
std::vector<std::string> UpwardIncludes(const std::string& text, const std::string& file,
                                        const std::vector<std::string>& layers) {
    // Static, so the pattern is compiled once and not again for every file. It runs over raw text
    // and knows nothing of comments, so an include that is commented out counts as well.
    static const std::regex include(R"(#include\s+"game/([^"]+)\")");
    std::vector<std::string> found;
    const std::optional<size_t> own = LayerOf(file, layers);
    size_t line = 1;
    std::string::const_iterator last = text.begin();
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
        // Only the newlines since the previous match are counted, so the text is not recounted
        // from its start for each include. For "\n\n#include ..." two newlines precede the match
        // and the line becomes 1 + 2 = 3.
        line += static_cast<size_t>(std::count(last, text.begin() + it->position(), '\n'));
        last = text.begin() + it->position();
        const std::string target = (*it)[1].str();
        const std::optional<size_t> theirs = LayerOf(target, layers);
        // Equal ranks pass, which allows includes within one layer. If either path lies in no
        // layer there is no rank to compare, and the include is reported.
        if (own && theirs && *theirs <= *own) continue;
        found.push_back("game/" + file + ":" + std::to_string(line) + " includes game/" + target);
    }
    return found;
}

std::vector<fs::path> Sources(const fs::path& base) {
    std::vector<fs::path> files;
    // The recursive iterator throws on a missing folder, so such a folder gives an empty list
    // here.
    if (!fs::exists(base)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
    }
    return files;
}

std::string Lines(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += "\n  " + item;
    return list;
}

// Tests on this fixture read the real source tree. A failed ASSERT in SetUp keeps the test body
// from running, so the bodies can rely on a source root and at least one layer.
class GameLayers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(SourceRoot().empty()) << "GAME_SOURCE_DIR is set by ctest";
        m_layers = ReadLayers(ReadFile(SourceRoot() / "game" / "layers.txt"));
        ASSERT_FALSE(m_layers.empty());
    }
    std::vector<std::string> m_layers;
};

}  // namespace

// Uses invented layers and texts, so it needs no source tree. The suite has its own name because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(GameLayersCheck, TheCheckSeesAnUpwardInclude) {
    // The ranks are frame 0, modes 1, core 2 and modes/vehicles 3. So modes/autofire (1) may
    // include modes/challenge (1) but not modes/vehicles (3), while modes/vehicles may include
    // both core and modes/autofire.
    const std::vector<std::string> layers = {"frame", "modes", "core", "modes/vehicles"};
    struct Case {
        const char* file;
        const char* text;
        size_t offenders;
    } cases[] = {
        {"core/Player.h", "#include \"game/frame/MainModel.h\"\n#include \"game/core/X.h\"", 0},
        {"frame/MainModel.cpp", "#include \"game/core/GameController.h\"", 1},
        {"modes/autofire/A.cpp", "#include \"game/modes/challenge/B.h\"", 0},
        {"modes/autofire/A.cpp", "#include \"game/modes/vehicles/Moto.h\"", 1},
        {"modes/vehicles/Moto.cpp", "#include \"game/core/Player.h\"\n#include \"game/modes/autofire/A.h\"", 0},
        {"frame/A.cpp", "#include \"game/unknown/B.h\"", 1},
        {"frame/A.cpp", "// no include of the game", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpwardIncludes(c.text, c.file, layers).size(), c.offenders) << c.file << ": " << c.text;
    }
    const auto found = UpwardIncludes("\n\n#include \"game/core/GameController.h\"", "frame/A.cpp", layers);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "game/frame/A.cpp:3 includes game/core/GameController.h");
}

// Only the direct subfolders of game/ must be listed. A deeper folder needs no line of its own:
// without one, its files belong to the layer of the folder above.
TEST_F(GameLayers, EveryFolderOfTheGameIsALayer) {
    for (const auto& entry : fs::directory_iterator(SourceRoot() / "game")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_NE(std::find(m_layers.begin(), m_layers.end(), name), m_layers.end())
            << "game/" << name << " is missing from game/layers.txt";
    }
}

TEST_F(GameLayers, NoGameFileIncludesAHigherLayer) {
    const fs::path game = SourceRoot() / "game";
    std::vector<std::string> offenders;
    for (const fs::path& file : Sources(game)) {
        // LayerOf compares prefixes with forward slashes, relative to game/. generic_string()
        // gives that form on Windows too, where the native separator would match no layer.
        const std::string relative = fs::relative(file, game).generic_string();
        const auto found = UpwardIncludes(ReadFile(file), relative, m_layers);
        offenders.insert(offenders.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(offenders.empty()) << "includes against the layer order of game/layers.txt:" << Lines(offenders);
}

TEST_F(GameLayers, TheEngineAndTheStandInsKnowNothingOfTheGame) {
    std::vector<std::string> offenders;
    for (const char* folder : {"engine", "sdk"}) {
        for (const fs::path& file : Sources(SourceRoot() / folder)) {
            // No layer order is needed here, since an include of any game header is an offence. A
            // file is listed once, however many it has.
            if (ReadFile(file).find("#include \"game/") == std::string::npos) continue;
            offenders.push_back(fs::relative(file, SourceRoot()).generic_string());
        }
    }
    EXPECT_TRUE(offenders.empty()) << "files that include the game:" << Lines(offenders);
}

TEST_F(GameLayers, TheReadmeNamesTheLayersInTheirOrder) {
    const std::string readme = ReadFile(SourceRoot() / "game" / "README.md");
    // Holds where the previous layer was found. Each layer's first mention must come after that of
    // the layer before it, so a later mention in the right place does not make up for an early
    // one.
    size_t previous = 0;
    for (const std::string& layer : m_layers) {
        // The backticks and the closing slash are part of the search, so a mention of
        // `game/modes/vehicles/` is not taken for one of `game/modes/`.
        const size_t at = readme.find("`game/" + layer + "/`");
        ASSERT_NE(at, std::string::npos) << "game/README.md does not name `game/" << layer << "/`";
        EXPECT_GT(at, previous) << "game/README.md names game/" << layer << " out of the layer order";
        previous = at;
    }
}

namespace {

// The component types a header declares at namespace level (a class at the start of a line with
// ENGINE_COMPONENT(Name)); an indented class is another class's private helper, made in code.
std::vector<std::string> DeclaredComponents(const std::string& text) {
    // The macro gives the candidate names at any depth; the second pattern below then keeps those
    // declared at the start of a line.
    static const std::regex declaration(R"(ENGINE_COMPONENT\(([A-Za-z0-9_]+)\))");
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        const std::string name = (*it)[1].str();
        // The name can go into the pattern unescaped, as the capture admits only letters, digits
        // and underscores. The closing set ends the name, so "Door" does not match "class
        // Doorway", and a forward declaration "class Door;" does not match either.
        const std::regex atNamespaceLevel("(^|\n)(class|struct) " + name + "[ :\n{]");
        if (std::regex_search(text, atNamespaceLevel)) names.push_back(name);
    }
    return names;
}

// The animator state behaviours a header declares: classes at namespace level deriving from
// engine::StateMachineBehaviour, which controller data names by their class name.
std::vector<std::string> DeclaredStateBehaviours(const std::string& text) {
    // The whole head up to the base class must stand on one line with single spaces, and
    // engine::StateMachineBehaviour must be the first base; a class written otherwise is not
    // found.
    static const std::regex declaration(
        "(^|\n)(class|struct) ([A-Za-z0-9_]+)( final)? : public "
        "engine::StateMachineBehaviour[ \n{]");
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
        names.push_back((*it)[3].str());
    return names;
}

}  // namespace

TEST(GameComponentsCheck, TheScanFindsTheStateBehavioursAtNamespaceLevel) {
    // Relay covers "final" and Echo covers "struct". Hidden has the right base but is indented,
    // and Lever has another base, so both are left out.
    const std::string text =
        "class Relay final : public engine::StateMachineBehaviour {\n};\n"
        "class Lever : public engine::Behaviour {\n"
        "    class Hidden : public engine::StateMachineBehaviour {\n    };\n};\n"
        "struct Echo : public engine::StateMachineBehaviour {\n};\n";
    EXPECT_EQ(DeclaredStateBehaviours(text), (std::vector<std::string>{"Relay", "Echo"}));
}

TEST_F(GameLayers, EveryStateBehaviourOfTheGameIsRegistered) {
    // Registering here keeps the test independent of which other tests ran before it in the
    // process.
    game::GameComponents::RegisterAll();
    std::vector<std::string> missing;
    size_t declared = 0;
    for (const fs::path& file : Sources(SourceRoot() / "game")) {
        // Only headers are scanned, so a type declared in a .cpp file is not required to be
        // registered.
        if (file.extension() != ".h") continue;
        for (const std::string& name : DeclaredStateBehaviours(ReadFile(file))) {
            ++declared;
            if (!engine::StateMachineBehaviourRegistry::Has(name))
                missing.push_back(name + " (" + fs::relative(file, SourceRoot()).generic_string() + ")");
        }
    }
    // With nothing declared, the list of missing names would be empty as well, so this bound keeps
    // a pattern that has stopped matching from passing unnoticed.
    EXPECT_GE(declared, 1u) << "the scan finds the character animators' StateMachineHandler";
    EXPECT_TRUE(missing.empty()) << "state behaviours no animator controller can name:" << Lines(missing);
    // The name made by the list is the class the controller data means.
    const auto made = engine::StateMachineBehaviourRegistry::Create("StateMachineHandler");
    // A dynamic_cast of a null pointer is null, so this fails both when nothing is made and when
    // the name makes another class.
    EXPECT_NE(dynamic_cast<game::StateMachineHandler*>(made.get()), nullptr);
}

TEST(GameComponentsCheck, TheScanFindsTheTypesAtNamespaceLevel) {
    // Runner carries the macro as well, so the first pattern finds it; it is dropped only because
    // its class line is indented.
    const std::string text =
        "class Lever : public engine::Behaviour {\n    ENGINE_COMPONENT(Lever)\n"
        "    class Runner : public engine::Behaviour {\n        ENGINE_COMPONENT(Runner)\n    };\n};\n"
        "struct Door {\n    ENGINE_COMPONENT(Door)\n};\n";
    EXPECT_EQ(DeclaredComponents(text), (std::vector<std::string>{"Lever", "Door"}));
}

TEST_F(GameLayers, EveryComponentTypeOfTheGameIsRegistered) {
    game::GameComponents::RegisterAll();
    std::vector<std::string> missing;
    size_t declared = 0;
    for (const fs::path& file : Sources(SourceRoot() / "game")) {
        if (file.extension() != ".h") continue;
        for (const std::string& name : DeclaredComponents(ReadFile(file))) {
            ++declared;
            // Has() is asked by the class name taken from the source text, so a type registered
            // under another name is reported as missing.
            if (!engine::ComponentRegistry::Has(name))
                missing.push_back(name + " (" + fs::relative(file, SourceRoot()).generic_string() + ")");
        }
    }
    EXPECT_GT(declared, 30u) << "the scan finds the game's components";
    EXPECT_TRUE(missing.empty()) << "component types no template can name:" << Lines(missing);
}

TEST(GameComponentsCheck, EachSubsystemEntryRegistersItsOwnFolder) {
    // The executable and the tests call these; each must keep registering its folder's types.
    game::GameServices::RegisterComponents();
    game::GameFrame::RegisterComponents();
    game::PlatformerCore::RegisterComponents();
    for (const char* name : {"TrackingManager", "AdsManager", "LoadingScene", "SoundManager", "SceneTransition",
                             "GamePlayScene", "Player"}) {
        // EXPECT lets the loop go on after a failure, so one run reports every missing name.
        EXPECT_TRUE(engine::ComponentRegistry::Has(name)) << name;
    }
}
