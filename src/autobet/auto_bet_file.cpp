/*
 * Reads and writes Auto-Bet scripts as files of fixed-size records: a header with the format text
 * and line count, then one record per script line. Opening goes from a bounded read through
 * ParseAutoBetFile, which judges the whole file before the script is touched, to
 * PutLinesIntoScript, which replaces or inserts lines. Saving checks the lines and builds the full
 * image in memory before the file is written. The mode given by the caller decides what becomes of
 * selection marks, labels, flags and the script's file name.
 */
#include "autobet/auto_bet_file.h"
#include "autobet/auto_bet_file_size.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "autobet/line_codes.h"
#include "autobet/sablethorn_conversion.h"
#include "common/bounded_file_read.h"
#include "common/file_names.h"
#include "common/money_text.h"
#include "common/record_file.h"
#include "game/game.h"
#include "game/game_files.h"
#include "game/help_topics.h"
#include "game/message_box.h"

namespace rv {
namespace {

constexpr size_t TextWidth = 128;
constexpr size_t NameWidth = 80;
// The header keeps its line count where a line record keeps its amount: 128 bytes of text + 2 of
// kind + 4 of verb + 80 of name = 214.
constexpr size_t AmountOffset = 214;

// The layouts differ in how the amount, and the header's count, is stored: as Currency in
// Format50, as a Single in Format39.
enum class RecordLayout { Format50, Format39 };

// A stored code (a 32-bit float) as the whole number the script keeps; nothing when it is no
// number or does not fit.
std::optional<int32_t> CodeFromSingle(float code) {
    // In the default rounding mode halves go to the even number, so 2.5 becomes 2. The range is
    // tested in double, which holds both limits exactly, and before the cast, which is undefined
    // outside it; a stored 2147483648 gives nothing.
    const double rounded = std::nearbyint(static_cast<double>(code));
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<int32_t>::min() ||
        rounded > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// Reads one line record; nothing when a field holds what no script line can hold.
std::optional<ScriptLine> ReadLineRecord(RecordReader& reader, size_t recordNumber, RecordLayout layout) {
    // Each read moves the reader on, so the fields must be read in the order WriteLineRecord
    // writes them.
    reader.SeekRecord(recordNumber);
    ScriptLine line;
    line.DisplayText = reader.FixedText(TextWidth);
    const std::optional<LineKind> kind = LineKindFromNumber(reader.Int16());
    line.Verb = reader.Int32();
    line.Name = reader.FixedText(NameWidth);
    if (layout == RecordLayout::Format50) {
        line.Amount = reader.Currency();
    } else {
        const float amount = reader.Single();
        if (!std::isfinite(amount))
            return std::nullopt;
        // A finite float can still be refused by Money; the trapped error becomes an empty result,
        // so the parser reports a damaged file instead of throwing.
        try {
            line.Amount = Money::FromDouble(amount);
        } catch (const TrappedError&) {
            return std::nullopt;
        }
    }
    const std::optional<int32_t> subject = CodeFromSingle(reader.Single());
    line.SubjectNumber = reader.Int16();
    line.Spare1 = reader.Int16();
    const std::optional<int32_t> target = CodeFromSingle(reader.Single());
    line.TargetNumber = reader.Int16();
    line.Spare2 = reader.Int16();
    if (!reader.Ok() || !kind || !subject || !target)
        return std::nullopt;
    line.Kind = *kind;
    line.Subject = *subject;
    line.Target = *target;
    return line;
}

// The line count of a header, checked against the records the file really holds and against the
// longest script the program can hold.
std::optional<size_t> CheckedLineCount(double storedCount, const RecordReader& reader) {
    const double count = std::nearbyint(storedCount);
    if (!std::isfinite(count) || count < 0 || count > MaxScriptLines)
        return std::nullopt;
    const auto lines = static_cast<size_t>(count);
    // Record 1 is the header, so 3 lines need at least 4 records. Extra records at the end are
    // accepted and not read.
    if (reader.RecordCount() < lines + 1)
        return std::nullopt;
    return lines;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The result is a view into `text`, whose characters must outlive it; a shorter text comes back
// whole.
std::string_view LastCharacters(std::string_view text, size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

// The version number as the "requires" message shows it: 6 for 6.0, 5.1 for 5.1.
std::string VersionText(double version) {
    // Sign, 15 digits, point and exponent take at most 22 characters, so 32 bytes are enough.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", version);
    return text;
}

// Throws rather than letting a number be cut to the record's 16 bits, where 40000 would read back
// as -25536.
void CheckInt16(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw TrappedError(ErrorCode::Overflow);
}

// Writes the Format50 layout. The Int16 casts rely on CheckInt16 having passed for the line, which
// AutoBetFileBytes sees to beforehand.
void WriteLineRecord(RecordWriter& writer, const ScriptLine& line) {
    writer.FixedText(line.DisplayText, TextWidth);
    writer.Int16(static_cast<int16_t>(NumberOf(line.Kind)));
    writer.Int32(line.Verb);
    writer.FixedText(line.Name, NameWidth);
    writer.Currency(line.Amount);
    writer.Single(static_cast<float>(line.Subject));
    writer.Int16(static_cast<int16_t>(line.SubjectNumber));
    writer.Int16(static_cast<int16_t>(line.Spare1));
    writer.Single(static_cast<float>(line.Target));
    writer.Int16(static_cast<int16_t>(line.TargetNumber));
    writer.Int16(static_cast<int16_t>(line.Spare2));
    writer.FinishRecord();  // the reserved bytes stay zero
}

// Puts the lines read from a file into the script as the mode says.
void PutLinesIntoScript(ScriptStore& store, std::vector<ScriptLine> lines, AutoBetFileMode mode,
                        const std::string& path) {
    int32_t first = 1;
    if (mode == AutoBetFileMode::Insert) {
        first = std::clamp(store.InsertionLine, 1, store.ScriptLineCount() + 1);
        // The old marks go, so that after a paste only the pasted lines are selected.
        for (ScriptLine& line : store.Lines) {
            line.Selected = false;
            line.Band = 0;
        }
        store.Lines.insert(store.Lines.begin() + (first - 1), lines.size(), ScriptLine{});
    } else {
        // A working copy keeps the selection marks of the lines it replaces.
        std::vector<bool> selected;
        for (const ScriptLine& line : store.Lines)
            selected.push_back(line.Selected);
        store.Lines.assign(lines.size(), ScriptLine{});
        if (mode == AutoBetFileMode::Temporary) {
            // Marks are matched by position: extra lines of a longer script stay unselected, and
            // surplus marks of a shorter one are dropped.
            for (size_t i = 0; i < store.Lines.size() && i < selected.size(); ++i)
                store.Lines[i].Selected = selected[i];
        } else {
            // The loop below fills the labels and flags again from the new lines. A working copy
            // skips this reset and keeps the lists and file name it has.
            store.InsertionLine = 1;
            store.Labels.clear();
            store.CurrentLabel.clear();
            store.FlagTable.clear();
            store.CurrentFlag.clear();
            store.AutoBetFileName = path;
        }
    }

    for (size_t i = 0; i < lines.size(); ++i) {
        ScriptLine& line = store.Lines[static_cast<size_t>(first - 1) + i];
        // Read before the move below overwrites the whole line, its mark included. It is the old
        // mark for a working copy, true for a paste and false for a replacement.
        const bool selected =
            mode == AutoBetFileMode::Temporary ? line.Selected : mode == AutoBetFileMode::Insert;
        line = std::move(lines[i]);
        line.Band = 0;
        line.Selected = selected;
        if (line.Kind == LineKind::Label)
            AddAutoBetLabel(store, line.Name);
        if ((line.Kind == LineKind::Condition && line.Subject == ConditionFlag) ||
            (line.Kind == LineKind::Action && line.Verb == ActionSetFlag))
            AddAutoBetFlag(store, line.Name);
    }
    // Runs in all modes, once the lines are final. AutoBetsChanged, in contrast, stays as it was
    // when a working copy is loaded.
    MarkScriptLinesEdited(store);
    if (mode != AutoBetFileMode::Temporary)
        store.AutoBetsChanged = true;
}

// The path stands on its own line and `words` goes on from it, so callers pass text that begins
// with a verb.
void ShowRefusal(Game& game, const std::string& path, std::string_view words) {
    ShowMessageBox(game, {.Text = path + "\r" + std::string(words),
                          .Title = "Unable to Open Auto-Bet File",
                          .HelpId = AutoBetFilesHelpId,
                          .Flags = MsgOk | MsgStop});
}

// Asks whether to convert the other program's file; the text names the file and what is lost.
bool AgreesToConvert(Game& game, const std::string& path) {
    std::string text = path;
    text += "\r";
    text += "was created using Sablethorn (another program by Quellstone Software.)";
    text += "\r\r";
    text += "You can run this file by converting it to Rolvenna format. ";
    text += "If you choose to do this, the original file will remain intact and a new file ";
    text += "will be created using the same name plus [rv] added to the end. ";
    text +=
        "Any lines containing references to Lay, Come, Come Odds, Place, and Buy bets on points 2, 3, 11, or "
        "12 ";
    text +=
        "will be removed.  This could cause errors in the script which you'll need to resolve before you can "
        "run it.";
    text += "\r\r";
    text += "Would you like to convert this file to Rolvenna format now?";
    text += "\r\r";
    const MessageBoxResult answer =
        ShowMessageBox(game, {.Text = text,
                              .Title = "Convert Sablethorn to Rolvenna Auto-Bet File",
                              .HelpId = AutoBetFilesHelpId,
                              .Flags = MsgYes | MsgNo | MsgStop | MsgDefaultYes});
    // Only Yes counts; with another answer OpenAutoBetFile stops without converting.
    return answer.Answer == MessageBoxAnswer::Yes;
}

}  // namespace

// Reads the amount as Currency, which suits Format50 only; for a 3.9 file ParseAutoBetFile reads
// the same place again as a Single.
AutoBetHeader ReadAutoBetHeader(std::span<const uint8_t> bytes) {
    RecordReader reader(bytes);
    AutoBetHeader header;
    header.Text = reader.FixedText(TextWidth);
    reader.Seek(AmountOffset);
    header.Amount = reader.Currency();
    return header;
}

// Works on the bytes alone, without messages or changes to the game. A return before Result is set
// leaves its starting value, which stands for a damaged file.
AutoBetFileContents ParseAutoBetFile(std::span<const uint8_t> bytes) {
    using Outcome = AutoBetFileContents::Outcome;
    AutoBetFileContents contents;
    RecordReader reader(bytes);
    if (reader.RecordCount() < 1 || bytes.size() > MaxAutoBetFileSize)
        return contents;  // not even a header, or longer than any script: damaged
    const AutoBetHeader header = ReadAutoBetHeader(bytes);
    if (StartsWith(header.Text, SablethornAutoBetMagic)) {
        contents.Result = Outcome::Sablethorn;
        return contents;
    }
    if (!StartsWith(header.Text, AutoBetMagic))
        return contents;

    // The version is taken from the last four characters of the trimmed text. The trimmed string
    // lives until the end of this statement, long enough for the view into it.
    contents.Version = LeadingNumber(LastCharacters(TrimBlanks(header.Text), 4));
    RecordLayout layout;
    std::optional<size_t> count;
    // Only 5.0 and 3.9 are parsed: 5.1 is refused as newer, while 4.0 or 3.8 counts as an older
    // format.
    if (contents.Version == 5.0) {
        layout = RecordLayout::Format50;
        count = CheckedLineCount(header.Amount.ToDouble(), reader);
    } else if (contents.Version > 5.0) {
        contents.Result = Outcome::NewerVersion;
        return contents;
    } else if (contents.Version == 3.9) {
        layout = RecordLayout::Format39;
        reader.Seek(AmountOffset);
        count = CheckedLineCount(reader.Single(), reader);
    } else {
        contents.Result = Outcome::OlderFormat;
        return contents;
    }
    if (!count)
        return contents;

    contents.Lines.reserve(*count);
    // Lines start after the header, so a count of 3 reads records 2, 3 and 4.
    for (size_t record = 2; record <= *count + 1; ++record) {
        std::optional<ScriptLine> line = ReadLineRecord(reader, record, layout);
        // A code no phrase list has would make a line that does nothing when the script runs.
        if (!line || !HasKnownCodes(*line)) {
            // One bad line refuses the whole file; the lines read so far are dropped so that no
            // caller gets part of a script.
            contents.Lines.clear();
            return contents;
        }
        contents.Lines.push_back(std::move(*line));
    }
    contents.Result = Outcome::Script;
    return contents;
}

// Takes the bytes as a file of one record, hence record 1, in the 5.0 layout. It tells unreadable
// fields from unknown codes, which ParseAutoBetFile treats alike.
LineRecordCheck CheckAutoBetLineRecord(std::span<const uint8_t> record) {
    RecordReader reader(record);
    const std::optional<ScriptLine> line = ReadLineRecord(reader, 1, RecordLayout::Format50);
    if (!line)
        return LineRecordCheck::Damaged;
    return HasKnownCodes(*line) ? LineRecordCheck::Readable : LineRecordCheck::UnknownCode;
}

// Overwrites the start of `bytes` and leaves the line records behind it as they are.
void WriteAutoBetHeader(std::vector<uint8_t>& bytes, int32_t lineCount) {
    RecordWriter writer;
    writer.FixedText(AutoBetHeaderText, TextWidth);
    writer.StartRecord(1);
    while (writer.Position() < AmountOffset)
        writer.Bytes(std::array<uint8_t, 1>{0});
    writer.Currency(Money::Whole(lineCount));
    writer.FinishRecord();
    // std::copy makes no room of its own, so a buffer shorter than one record grows first.
    if (bytes.size() < RecordSize)
        bytes.resize(RecordSize, 0);
    std::copy(writer.Data().begin(), writer.Data().end(), bytes.begin());
}

std::vector<uint8_t> AutoBetFileBytes(const std::vector<ScriptLine>& lines, bool selectedOnly) {
    // Every field is checked before anything is written, so a line that does not fit leaves no file.
    int32_t count = 0;
    // Selects lines by the same test as the writing loop below, so the header's count matches the
    // records written.
    for (const ScriptLine& line : lines) {
        if (selectedOnly && !line.Selected)
            continue;
        CheckInt16(line.SubjectNumber);
        CheckInt16(line.Spare1);
        CheckInt16(line.TargetNumber);
        CheckInt16(line.Spare2);
        if (++count > MaxScriptLines)
            throw TrappedError(ErrorCode::Overflow);
    }

    RecordWriter writer;
    // Leaves record 1 free for the header, which is copied in below.
    writer.StartRecord(2);
    for (const ScriptLine& line : lines) {
        if (!selectedOnly || line.Selected)
            WriteLineRecord(writer, line);
    }
    std::vector<uint8_t> bytes = writer.Data();
    WriteAutoBetHeader(bytes, count);
    return bytes;
}

// Returns the size in bytes of the file loaded, or 0 when nothing was put into the script. The
// conversion is handed `path` itself, and the second reading opens whatever it then names.
int64_t OpenAutoBetFile(Game& game, std::string& path, AutoBetFileMode mode) {
    // A converted file is a Rolvenna file, so the second reading always stops.
    for (int reading = 0; reading < 2; ++reading) {
        // A file longer than the header and the longest script is damaged, and is not read.
        const std::optional<std::vector<uint8_t>> read =
            ReadFileBytesUpTo(std::filesystem::path(path), MaxAutoBetFileSize);
        const std::vector<uint8_t> bytes = read.value_or(std::vector<uint8_t>{});
        // A file that could not be read gets default contents, the same as the parser gives for a
        // damaged one.
        AutoBetFileContents contents = read ? ParseAutoBetFile(bytes) : AutoBetFileContents{};
        using Outcome = AutoBetFileContents::Outcome;
        switch (contents.Result) {
            case Outcome::Sablethorn:
                // The tests run in this order, so a second Sablethorn result stops without asking
                // again, and the conversion starts only after a Yes.
                if (reading > 0 || !AgreesToConvert(game, path) ||
                    ConvertSablethornAutoBetFile(game, path) == 0)
                    return 0;
                // Continues the for loop, not the switch, to read the converted file.
                continue;
            case Outcome::Damaged:
                ShowRefusal(game, path, "has either been corrupted or is not a true Rolvenna Auto-Bet file.");
                return 0;
            case Outcome::NewerVersion:
                ShowRefusal(
                    game, path,
                    "requires Rolvenna version " + VersionText(contents.Version) + " or later to run.");
                return 0;
            case Outcome::OlderFormat:
                ShowRefusal(game, path,
                            "has either been corrupted or was written with an older format which is no "
                            "longer in use.");
                return 0;
            case Outcome::Script:
                // A script longer than the script view can reach could be neither shown nor saved.
                if (mode == AutoBetFileMode::Insert &&
                    contents.Lines.size() >
                        static_cast<size_t>(MaxScriptLines - game.State.Script.Store.ScriptLineCount())) {
                    // With 32,000 lines in the script 767 more fit; 768 are refused here, before
                    // the script is changed.
                    static_assert(MaxScriptLines == 32767, "the message names the limit");
                    ShowRefusal(game, path,
                                "cannot be pasted: the script would then have more than 32,767 lines, "
                                "the most a script can hold.");
                    return 0;
                }
                PutLinesIntoScript(game.State.Script.Store, std::move(contents.Lines), mode, path);
                // Follows PutLinesIntoScript because HoldAutoBetFile works from the file name that
                // Replace has just stored there.
                if (mode == AutoBetFileMode::Replace)
                    HoldAutoBetFile(game, true);
                return static_cast<int64_t>(bytes.size());
        }
    }
    return 0;
}

void SaveAutoBetFile(const FileWriteGuard& guard, ScriptStore& store, const std::string& path,
                     AutoBetFileMode mode) {
    // When saving, Insert means the selected lines only; otherwise the whole script is written. A
    // number too large for its field throws here, before the file is touched.
    const std::vector<uint8_t> bytes = AutoBetFileBytes(store.Lines, mode == AutoBetFileMode::Insert);
    // A working copy that already holds the script keeps its time stamp: a game linked to it then
    // finds it as saved, and saving that game again stores the same stamp.
    if (mode == AutoBetFileMode::Temporary && FileHoldsExactly(std::filesystem::path(path), bytes))
        return;
    WriteFileAtomically(guard, std::filesystem::path(path), bytes);
    // The script takes the file's name only once the file is safely written.
    if (mode == AutoBetFileMode::Replace)
        store.AutoBetFileName = path;
}

std::filesystem::path FixedAutoBetFilePath(const GamePaths& paths, std::string_view name) {
    // `name` must be relative: joining an absolute path would replace the data folder.
    return paths.DataFolder / std::filesystem::path(std::string(name));
}

bool IsDefaultAutoBetFileName(std::string_view path) {
    // Kept in a named string because LastCharacters returns a view into it. Only the end of the
    // path is compared, so the folder does not matter.
    const std::string trimmed = TrimBlanks(path);
    return SameNameIgnoringCase(LastCharacters(trimmed, DefaultAutoBetFileName.size()),
                                DefaultAutoBetFileName);
}

SaveAutoBetsOutcome SaveAutoBets(Game& game) {
    ScriptStore& store = game.State.Script.Store;
    // Nothing is written in this case; the caller has to get another name for the script first.
    if (store.AutoBetFileName.empty() || IsDefaultAutoBetFileName(store.AutoBetFileName))
        return SaveAutoBetsOutcome::NeedsNewName;
    try {
        SaveAutoBetFile(game.Paths.WriteGuard, store, store.AutoBetFileName, AutoBetFileMode::Replace);
    } catch (const TrappedError& error) {
        ShowFileError(game, error, "Form Auto-Bet Menu Save");
        return SaveAutoBetsOutcome::Failed;
    }
    // Reached only after a successful write, so a failed save leaves the mark as it was.
    store.AutoBetsUnsaved = false;
    HoldAutoBetFile(game, false);
    return SaveAutoBetsOutcome::Saved;
}

void HoldAutoBetFile(Game& game, bool tellAnotherCopys) {
    const std::string& path = game.State.Script.Store.AutoBetFileName;
    // Follow stands first and so runs on each call; tellAnotherCopys only decides whether its
    // failure is shown.
    if (Files(game).AutoBetFile.Follow(game.Paths.WriteGuard, path) || !tellAnotherCopys)
        return;
    ShowMessageBox(game,
                   {.Text = path + "\ris open in another running copy of Rolvenna, which may save it: this "
                                   "copy runs and shows the script, but saves it only under another name.",
                    .Title = "Auto-Bet File In Use",
                    .HelpId = AutoBetFilesHelpId,
                    .Flags = MsgOk | MsgInformation});
}

// Only asks; saving, going on or stopping at Cancel is up to the caller.
MessageBoxAnswer AskToSaveAutoBets(Game& game) {
    return ShowMessageBox(
               game,
               {.Text = "Your current logged bets have not been saved.\r\rDo you want to save them now?",
                .Title = "Save Auto-Bets?",
                .HelpId = AutoBetFilesHelpId,
                .Flags = MsgYes | MsgNo | MsgCancel | MsgQuestion | MsgDefaultYes})
        .Answer;
}

void NewAutoBetScript(ScriptStore& store) {
    store.AutoBetsChanged = true;
    ClearAutoBetScript(store);
}

void FinishOpenAutoBets(ScriptStore& store, bool pasting) {
    // Pasted lines are not yet in the script's own file, so a paste leaves the script unsaved,
    // while a plain opening clears the mark.
    store.AutoBetsUnsaved = pasting;
    store.AutoBetOutputFileName.clear();
}

}  // namespace rv
