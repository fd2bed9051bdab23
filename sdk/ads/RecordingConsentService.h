#pragma once

#include <utility>

#include "sdk/ads/ConsentService.h"

namespace sdk {

/// A consent service for tests: it keeps the completions and ends each step when the test
/// calls FinishUpdate / FinishForm.
class RecordingConsentService : public ConsentService {
public:
    void RequestConsentInfoUpdate(Completion done) override {
        ++updateCalls;
        m_update = std::move(done);
    }
    void LoadAndShowConsentFormIfRequired(Completion done) override {
        ++formCalls;
        m_form = std::move(done);
    }
    bool CanRequestAds() const override { return canRequestAds; }

    void FinishUpdate(std::optional<FormError> error = std::nullopt) { Finish(m_update, std::move(error)); }
    void FinishForm(std::optional<FormError> error = std::nullopt) { Finish(m_form, std::move(error)); }

    int updateCalls = 0;
    int formCalls = 0;
    bool canRequestAds = false;

private:
    static void Finish(Completion& step, std::optional<FormError> error) {
        Completion done = std::move(step);
        step = nullptr;
        if (done) done(error);
    }

    Completion m_update;
    Completion m_form;
};

}  // namespace sdk
