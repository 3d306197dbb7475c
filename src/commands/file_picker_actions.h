#pragma once

namespace rv {

class Game;
class FilePickerActions;

// The file operations the built parts of the program offer through the file picker, by caption,
// and what each owner lets go of when the player deletes its open file.
void RegisterFilePickerActions(FilePickerActions& actions, Game& game);

}  // namespace rv
