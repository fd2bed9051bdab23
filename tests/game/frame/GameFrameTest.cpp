/*
 * Checks how the frame is wired up: service components can be built from template text by type
 * name, and calls made through ServiceHooks arrive at the frame's own classes. Each test makes the
 * registration or connection call first, because the lookups and hooks depend on it.
 */
#include "FrameFixture.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/ComponentRegistry.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainController.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/ServiceHooks.h"
#include "game/frame/SoundManager.h"

using namespace game;

namespace {

class GameFrameTest : public game_tests::FrameFixture {
protected:
    void TearDown() override { FrameFixture::TearDown(); }
};

TEST_F(GameFrameTest, ServicesTemplatesCanBeBuiltFromData) {
    // Has to come before the parse, since the template names its component only by the string
    // "SoundManager".
    GameFrame::RegisterComponents();
    engine::AudioModule::RegisterComponents();
    for (const char* type : {"ConfigLoader", "LevelConfig", "RemoteConfig", "SoundManager"}) {
        EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
    }
    const char* text = R"({"name": "sound-manager", "components": [
        {"type": "SoundManager", "m_audioTemplate": "my-player",
         "m_audioData": [{"name": "pickup", "clip": "collect-coin"}]}]})";
    engine::TemplateError error;
    auto made = engine::TemplateLoader::Parse(text, "sound-manager.json", "sound-manager", {}, error);
    ASSERT_TRUE(made) << error.message;
    engine::GameObject* object = made->Instantiate(nullptr, &error);
    ASSERT_NE(object, nullptr);
    auto* service = object->GetComponent<SoundManager>();
    ASSERT_NE(service, nullptr);
    // No frame has run since Instantiate, so the service must have published itself while it was
    // being built.
    EXPECT_EQ(SoundManager::s_api.Get(), service);
    EXPECT_EQ(service->m_audioTemplate, "my-player");
    ASSERT_EQ(service->m_audioData.size(), 1u);
    EXPECT_EQ(service->m_audioData[0].clip, "collect-coin");
}

TEST_F(GameFrameTest, ServiceHooksReachTheFrame) {
    // Puts the hooks in place; the notice sent below reaches noticeEvent through them.
    GameFrame::ConnectServices();
    std::vector<std::string> notices;
    engine::GameObject& owner = engine::GameObject::Create("listener");
    MainController::noticeEvent.AddCallback(
        &owner, std::function<void(const std::string&)>([&](const std::string& text) { notices.push_back(text); }));
    ServiceHooks::ShowNotice(GameConstant::MESSAGE_NO_ADS);
    EXPECT_EQ(notices, std::vector<std::string>{GameConstant::MESSAGE_NO_ADS});

    // Tries both values after connecting, so the hook has to read the flag at each call and not
    // keep the value it had at connection time.
    RemoteConfig::showAdBanner = false;
    EXPECT_FALSE(ServiceHooks::ShowAdBanner());
    RemoteConfig::showAdBanner = true;
    EXPECT_TRUE(ServiceHooks::ShowAdBanner());
}

}  // namespace
