#pragma once
// A debug listing of the application's running sequences: one line each, naming the owning
// component as "<object name>#<component handle index>", then the sequence's name and what it
// waits on ("Oven#12/Cook: WaitSeconds 1.3 s left"). Owners that are not components of a
// loaded scene show as "?", sequences without an owner as "-".
#include <string>

namespace bistro::platform {

class Application;

std::string DumpSequences(Application& app);

}  // namespace bistro::platform
