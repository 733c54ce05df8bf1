#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "backend/kit/ConsentAnswer.h"
#include "backend/kit/Service.h"
#include "engine/base/Delegate.h"

namespace Skerry {

// The player's answers to the backend's consents, the age check among them. The latest list is cached for the run.
class Consents : public Service {
public:
    using Answer = ConsentAnswer;
    enum class ErrorCode { NetworkError, InvalidParameters, OtherError };

    // The features that the age check gates.
    enum class Fev {
        ATT,
        Login3rdParty,
        Login1stParty,
        PushMessages,
        MlExperiments,
        SocialSharing,
        Surveys,
        TextChat,
        TextInput,
        PersonalizedOffers,
    };

    struct Section {
        std::string Id;
        std::string Text;
        std::string Locale;
        std::string Url;
    };

    struct Consent {
        std::string Id;
        std::string Version;
        Consents::Answer Answer = Consents::Answer::NotAnswered;
        std::vector<Section> Sections;
        std::map<std::string, std::string> Properties;
        // What the answer was given with, and what it grants.
        std::map<std::string, std::string> AnswerProperties;
        std::vector<std::string> Grants;
        std::int64_t Modified = 0;
        bool AnswerEnabled = false;

        // Null when there is none.
        const Section* FindSection(const std::string& id) const;
    };

    // Every call answers with the whole, updated list.
    using SuccessCallback = Delegate<void(const std::vector<Consent>&)>;
    using ErrorCallback = Delegate<void(ErrorCode, const std::string&)>;

    explicit Consents(Session& session);

    // An empty locale is the device's.
    void GetConsents(const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError);
    void UpdateAnswer(const std::string& id, const std::string& version, Answer answer, SuccessCallback onSuccess,
                      ErrorCallback onError);
    void SetPlayerAge(int age, SuccessCallback onSuccess, ErrorCallback onError);

    static bool ShouldPromptForAgeCheck();
    static bool IsFeatureEligible(Fev feature);

private:
    void Exchange(Call call, const std::string& locale, SuccessCallback onSuccess, ErrorCallback onError);
};

} // namespace Skerry
