// The table of model kinds as the web page reads it, as JSON: each kind's name, file types and
// choices (the page builds its method controls, its Open dialog's list of endings and the saved
// file's ending from it), and the kind and file type of a text.
#pragma once

#include <string>

namespace orv::web {

// {"kinds": [{"word", "name", "dual" (写出对偶问题 applies), "choices": [choice ids]}], "choices": [{"id", "key", "shape",
// "default", "items": [{"word", "text", "fileType", "progress"}], "appliesWhile"}],
// "fileTypes": [{"number", "name", "ending"}], "defaultFileType"}; the kinds in detection order,
// the file types by number.
std::string kindsJson();

// {"kind": the word of the kind that claims the text, "fileType": the type it is saved as}.
std::string textKindJson(const std::string& text);

}  // namespace orv::web
