/*
 * Tests the consent step that runs before ads start. The manager reads the stored answer when it
 * is created, InitAppOpen begins the consent request, and the test finishes the update and the
 * form by hand. The outcome shows in three places: the done flag appOpenDisplayed, the shared
 * SystemVariable::adConsented and the settings store. Two tests add an ad client to see which
 * consent value the mediation service is given, and when.
 */
#include "ServicesTestSupport.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"

namespace {

using game::AppOpenAdManager;
using game::SystemVariable;
using services_test::ServicesTest;
using FormError = sdk::ConsentService::FormError;

class AppOpenAdManagerTest : public ServicesTest {
protected:
    AppOpenAdManager& Make() { return *engine::GameObject::Create("consent").AddComponent<AppOpenAdManager>(); }
    // The default of -1 tells "never stored" apart from a stored refusal, which is 0.
    int Stored() const { return engine::SettingsStore::GetInt(AppOpenAdManager::USER_CONSENT_STATUS, -1); }
};

TEST_F(AppOpenAdManagerTest, EveryEndOfTheConsentStepSetsTheDoneFlag) {
    struct Case {
        const char* name;
        // An empty value means that stage succeeds, so each failing case sets the error of just
        // one stage.
        std::optional<FormError> updateError, formError;
        bool canRequestAds;
        bool consented;
        int stored;
        const char* warning;
    };
    // Both failing cases leave canRequestAds true, so the missing consent comes from the error and
    // not from a refusal. Without an earlier grant, a refusal writes nothing and the store stays
    // at -1.
    const Case cases[] = {
        {"update fails", FormError{2, "offline"}, std::nullopt, true, false, -1,
         "UMP consent info update failed: offline"},
        {"form fails", std::nullopt, FormError{1, "no form"}, true, false, -1, "UMP consent form failed: no form"},
        {"granted", std::nullopt, std::nullopt, true, true, 1, nullptr},
        {"ads may not be requested", std::nullopt, std::nullopt, false, false, -1, nullptr},
    };
    for (const Case& c : cases) {
        // Must come before Make, since a new manager takes over a stored grant, and the "granted"
        // case leaves a 1 behind for the one after it.
        engine::SettingsStore::DeleteAll();
        SystemVariable::adConsented = false;
        log.Clear();
        AppOpenAdManager& manager = Make();
        game::SystemController::InitAppOpen();
        EXPECT_FALSE(manager.appOpenDisplayed) << c.name;
        consent->canRequestAds = c.canRequestAds;
        consent->FinishUpdate(c.updateError);
        consent->FinishForm(c.formError);
        EXPECT_TRUE(manager.appOpenDisplayed) << c.name;
        EXPECT_EQ(SystemVariable::adConsented, c.consented) << c.name;
        EXPECT_EQ(Stored(), c.stored) << c.name;
        if (c.warning) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << c.name;
        }
        // Removes the manager at once, without waiting for a frame, so the next pass does not
        // start with two of them.
        engine::DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(AppOpenAdManagerTest, AConsentServiceThatNeverAnswersIsGivenUp) {
    AppOpenAdManager& manager = Make();
    game::SystemController::InitAppOpen();
    // The service is never answered in this test, so the timeout alone must set the done flag, and
    // it must not count as consent.
    harness.Step(AppOpenAdManager::CONSENT_TIMEOUT - 0.1);
    EXPECT_FALSE(manager.appOpenDisplayed);
    harness.Step(0.2);
    EXPECT_TRUE(manager.appOpenDisplayed);
    EXPECT_FALSE(SystemVariable::adConsented);
}

TEST_F(AppOpenAdManagerTest, ConsentStoredInAnEarlierRunCountsBeforeTheStep) {
    // Stored before the manager exists, because it is read during creation; InitAppOpen is not
    // called in this test at all.
    engine::SettingsStore::SetInt(AppOpenAdManager::USER_CONSENT_STATUS, 1);
    Make();
    EXPECT_TRUE(SystemVariable::adConsented);
    EXPECT_EQ(AppOpenAdManager::instance.Get()->tierIndex, 1);
}

TEST_F(AppOpenAdManagerTest, AFirstRunStillInTheFormTellsTheAdServiceNoConsent) {
    AppOpenAdManager& manager = Make();
    auto* ads = engine::GameObject::Create("ads").AddComponent<game::AdsManager>();
    game::SystemController::InitAppOpen();
    harness.Frames(3);
    // The ad client starts while the consent request is still open, so it reports false. The grant
    // that follows is stored for later but adds no second consent call.
    game::SystemController::InitAds();
    consent->canRequestAds = true;
    consent->FinishUpdate();
    consent->FinishForm();
    EXPECT_TRUE(manager.appOpenDisplayed);
    EXPECT_EQ(mediation->consentCalls, (std::vector<bool>{false})) << "a later grant waits for the next start";
    EXPECT_EQ(Stored(), 1);
    (void)ads;
}

TEST_F(AppOpenAdManagerTest, AWithdrawnConsentIsStoredAndReachesTheAdService) {
    engine::SettingsStore::SetInt(AppOpenAdManager::USER_CONSENT_STATUS, 1);
    AppOpenAdManager& manager = Make();
    engine::GameObject::Create("ads").AddComponent<game::AdsManager>();
    game::SystemController::InitAppOpen();
    game::SystemController::InitAds();
    EXPECT_EQ(mediation->consentCalls, (std::vector<bool>{true}));
    // The service has already been told true from the stored value. Unlike a late grant, a
    // withdrawal is passed on in the same run, and a 0 replaces the stored 1.
    consent->canRequestAds = false;
    consent->FinishUpdate();
    consent->FinishForm();
    EXPECT_TRUE(manager.appOpenDisplayed);
    EXPECT_FALSE(SystemVariable::adConsented);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(mediation->consentCalls, (std::vector<bool>{true, false}));
}

TEST_F(AppOpenAdManagerTest, TheLoadingCompletionIsRecorded) {
    AppOpenAdManager& manager = Make();
    // The loading event alone sets the flag; the consent step has not been started here.
    game::SystemController::LoadingComplete();
    EXPECT_TRUE(manager.showFirstOpen);
}

}  // namespace
