#pragma once
// A label that shows the name of the language in use, in that language ("Español"), and a
// mark that is shown only while a given language is in use. Both follow a switch of language
// on the frame it happens, while they are shown.
#include <string>

#include "engine/core/Behaviour.h"

namespace tv {

class LanguageName : public BehaviourT<LanguageName> {
public:
    // Empty: the object's Text shows the name of the language in use. Otherwise the object is
    // a mark: its first child is shown only while this language is in use.
    std::string markFor;

    void Update() override;
};

}  // namespace tv
