/*
 * Replaces the label's text with a random entry of the list on each enable.
 */
#include "presentation/RandomTextSetter.h"

#include "platform/core/Application.h"
#include "platform/ui/Text.h"

namespace bistro::presentation {

void RandomTextSetter::OnEnabled() {
    // Checked first because an empty list has no valid index; with three strings, Range(0, 3) must
    // yield 0, 1 or 2.
    if (strings.empty()) return;
    if (platform::Text* t = GetComponent<platform::Text>())
        t->text = strings[static_cast<std::size_t>(
            app().random().Range(0, static_cast<int>(strings.size())))];
}

}  // namespace bistro::presentation
