#pragma once
// The File menu's composers: "Animated &GIF", "&Multiple Image Icon", "&Icon Library" and
// "Animated &Cursor". Each asks how many files, asks for its options, lets the user choose the
// files one after another, and writes one file under a name chosen last. The open image is
// never touched. A file that cannot be used ends the command in one message that names it, and
// nothing is written. Each chooser is titled with its place ("Frame 2 of 3"), and a written
// file is told in a note that names it, its parts and its size.

#include <functional>
#include <string_view>

#include "app/app_state.h"
#include "app/background_work.h"
#include "app/command_ids.h"
#include "platform/platform.h"

namespace pict {

bool IsComposerCommand(CommandId id);

// Shows a passing line of text to the user.
using ComposerNote = std::function<void(std::string_view)>;

// With `work`, the file is put together and written on the worker once the last file has been
// chosen; the note or the refusal follows when it has been written.
void RunComposer(Platform& platform, AppState& state, CommandId id, const ComposerNote& note,
                 BackgroundWork* work = nullptr);

}  // namespace pict
