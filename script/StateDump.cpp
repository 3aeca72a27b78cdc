/*
 * Turns the program's state into name=value lines of the transcript for the two dump commands.
 * dumpState reads the visible screen, the counters and fields of the entry screen, the
 * administration controls and each registered user row, in a fixed order. dumpTiming walks the
 * three timing tables of the entry screen. Every cell goes through cellText: _ when Empty, quoted
 * text with line breaks left as they are when it is a string, and its own text otherwise. Cells of
 * a row are joined by single spaces.
 */
#include "script/StateDump.h"

#include "core/base/NumberText.h"

namespace quillet::script {

namespace {

// _ keeps the place of an Empty cell, so the cells after it keep their positions among the spaces.
std::string cellText(const Cell& cell) {
    if (cell.isEmpty())
        return "_";
    if (cell.isString())
        return quoted(cell.text(), LineBreaks::AsTheyAre);
    return cell.text();
}

// Integers go through numberText as a double, so they print the same way as the numbers of the
// other dump lines.
std::string integerText(int value) {
    return numberText(static_cast<double>(value));
}

std::string progressBarText(const ProgressBar& bar) {
    return integerText(bar.value()) + "/" + integerText(bar.maximum()) +
           (bar.visible() ? " visible" : " hidden");
}

std::string focusText(Form* screen) {
    if (screen == nullptr || screen->focused() == nullptr)
        return "none";
    return screen->focused()->name();
}

// Checks each column of the row; dumpTiming writes only the rows for which this is true.
bool holdsCell(const TimingTable& table, int row) {
    for (int column = 0; column < TimingTable::columns; ++column)
        if (!table.at(row, column).isEmpty())
            return true;
    return false;
}

// The entry mode by its published number: 1 registers, 2 logs in, 0 before either.
std::int16_t regOf(EntryMode mode) {
    switch (mode) {
    case EntryMode::Register:
        return 1;
    case EntryMode::LogIn:
        return 2;
    case EntryMode::NotChosen:
        break;
    }
    return 0;
}

} // namespace

// Scans back from cell 200 to the last non-Empty cell, then prints cells 1 to it. For example, a
// row with cells 1, 2, 4 and 5 filled prints four values and _ in the third place, and an
// all-Empty row gives "". The check last > 0 comes first, so cell 0 is never read.
std::string userRowText(const UserTable& table, int row) {
    int last = UserTable::cells;
    while (last > 0 && table.cell(row, last).isEmpty())
        --last;
    std::string text;
    for (int cell = 1; cell <= last; ++cell)
        text += (cell > 1 ? " " : "") + cellText(table.cell(row, cell));
    return text;
}

// Unlike a user row, every column is printed, with Empty ones shown as _.
std::string timingRowText(const TimingTable& table, int row) {
    std::string text;
    for (int column = 0; column < TimingTable::columns; ++column)
        text += (column > 0 ? " " : "") + cellText(table.at(row, column));
    return text;
}

// The user rows come after all the single values, one line per registered user.
void dumpState(Program& program, Transcript& transcript) {
    Form* screen = program.visibleScreen();
    const Form1& form1 = program.form1();
    const AdministrationScreen& form4 = program.form4();
    const auto line = [&](const std::string& name, const std::string& value) {
        transcript.write(name + "=" + value);
    };

    line("screen", screen != nullptr ? screen->name() : "none");
    line("Form1.caption", form1.caption());
    line("focus", focusText(screen));
    line("TotalTries", numberText(form1.TotalTries()));
    line("NumTries", numberText(form1.NumTries()));
    line("warning", numberText(form1.warning()));
    line("shutdown", numberText(form1.shutdown()));
    // reg is written through regOf, so a run before any choice shows 0.
    line("reg", numberText(regOf(form1.entryMode())));
    // k: the row the next registration writes, one past the users.
    line("k", numberText(static_cast<std::int16_t>(form1.users().nextRow())));
    line("security", numberText(form1.security()));
    line("FailedTries", numberText(form1.FailedTries()));
    line("Instruction", form1.Instruction.caption());
    line("ProgressBar1", progressBarText(form1.ProgressBar1));
    line("Text1", form1.Text1.text());
    line("Text2", form1.Text2.text());
    line("Text3", form1.Text3.text());
    line("Form4.Tries", form4.Tries.text());
    line("Form4.warning", form4.warning.text());
    line("Form4.shutdown", form4.shutdown.text());
    line("Form4.Slider1", integerText(form4.Slider1.position()));
    line("Form4.Learn", learningText(form4.Learn.checked()));

    // Rows are named row1, row2 and so on up to the count of registered users.
    for (int row = 1; row <= form1.users().registered(); ++row)
        line("row" + integerText(row), userRowText(form1.userTable(), row));
}

// Field 1 to 3 is the timing table of Text1 to Text3. Lines are named timing<field>.<row>; for
// example, row 5 of the last-name field is timing2.5.
void dumpTiming(const Form1& form1, Transcript& transcript) {
    for (int field = 1; field <= 3; ++field) {
        const TimingTable& table = form1.timingTable(field);
        for (int row = 1; row <= TimingTable::rows; ++row)
            if (holdsCell(table, row))
                transcript.write("timing" + integerText(field) + "." + integerText(row) + "=" +
                                 timingRowText(table, row));
    }
}

} // namespace quillet::script
