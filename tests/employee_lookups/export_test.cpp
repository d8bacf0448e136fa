/*
 * Exports the employee lookup to six formats and reads the files back, mostly with outside
 * programs, so that what is checked is what another reader would see. A test fills EMP, opens the
 * lookup, names a file with StartExport and lets FinishExport run to the closing message. Between
 * the two, user.Send lets the export advance by a batch of up to 500 rows, which is how some tests
 * stop, break or inspect it half-way. Others look at the directory itself: drafts, permissions and
 * the old file that an export replaces.
 */
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <map>
#include <regex>

#include "employee_lookups/lookup_fixture.h"
#include "platform/values/held.h"
#include "support/offscreen_qt.h"

namespace nomina {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class Export : public LookupTest {
 protected:
  // For the printout, which Qt draws.
  static void SetUpTestSuite() { qt = std::make_unique<OffscreenQt>(); }
  // The test framework calls this pair once for the whole suite and not around each test, so the
  // tests share one instance, held in a static member.
  static void TearDownTestSuite() { qt.reset(); }
  static inline std::unique_ptr<OffscreenQt> qt;

  // Codes run from 0000 and are padded to four digits, so that their order as text is also their
  // order as numbers. AddMany(3) gives 0000, 0001 and 0002.
  static void AddMany(int count) {
    std::vector<Row> rows;
    for (int i = 0; i < count; ++i) rows.push_back({ZeroPad(i, 4), "Pérez"});
    AddEmployees({}, rows);
  }

  // What another program prints when it reads the file, which stands in its command as "{}".
  std::string ReadBy(const std::string& command, const fs::path& file) const {
    // The output is kept out of the exports directory, where Files() would count it.
    const fs::path output = folder.path() / "output";
    // The quotes let a path hold spaces. Error output joins the normal output, so a reader's
    // complaints end up in the text that the caller checks.
    const std::string line =
        Replace(command, "{}", '"' + ToText(file) + '"') + " > \"" + ToText(output) + "\" 2>&1";
    EXPECT_EQ(std::system(line.c_str()), 0) << line;
    return ContentOf(output);
  }

  // The order of a directory listing is unspecified, so compare the names without regard to order.
  Texts Files() const {
    Texts names;
    for (const auto& entry : fs::directory_iterator{exports}) {
      names.push_back(ToText(entry.path().filename()));
    }
    return names;
  }
};

TEST_F(Export, EachFormatReadsBackWithNoCellTurnedIntoMarkupOrAFormula) {
  AddEmployees(
      {EMP::DOCTO_IDENT, EMP::F_ANTIGUEDAD, EMP::AREA, EMP::N_HRS_P},
      {{"007", "Muñoz\n<b>&", "{\\b) \"x\";", "=1+1", Day(2020, 3, 1), "<r>a</r>", 1234.5}});
  const std::string name = "Muñoz <b>& {\\b) \"x\";";
  struct Case {
    const char* format;
    const char* file;
    const char* reader;
    Texts holds;
  };
  OpenLookup(CO2::SLCEMP);
  // A workbook stores a date as a count of days: 1 January 2020 is 43831, and 1 March, 60 days
  // later, is 43891. In the ASCII file the name is quoted for its semicolon, with its own quotes
  // doubled, and the formula gets an apostrophe in front.
  for (const auto& [format, file, reader, holds] : std::vector<Case>{
           {"HTML",
            "lista.html",
            "xmllint --html --xpath 'string(//tbody)' {}",
            {"007" + name + "=1+101.03.2020", "<r>a</r>", "1234,50"}},
           {"XML",
            "lista.xml",
            "xmllint --xpath 'string(//fila)' {}",
            {" 007\n", name, " 2020-03-01\n", " 1234.5\n"}},
           {"PRT",
            "lista.pdf",
            "pdftotext -raw {} -",
            {"General - Página 1", "007 " + name + " =1+1 01.03.2020", "Página 2", "1234,50"}},
           {"EXCEL",
            "lista.xlsx",
            "unzip -p {} xl/worksheets/sheet1.xml",
            {"<t>007</t>", "<t>Muñoz &lt;b&gt;&amp; {", "<t>=1+1</t>", "<v>43891</v>",
             "<t>&lt;r&gt;a&lt;/r&gt;</t>", "<v>1234.5</v>"}},
           {"WORD",
            "lista.rtf",
            "unrtf --text {} | iconv -f windows-1252 -t utf-8",
            {"Consulta de Empleados General", "\tTipo de Nómina\t",
             "\t007\t" + name + "\t=1+1\t01.03.2020\t", "\t1234,50\t"}},
           {"ASCII",
            "lista.csv",
            "cat {}",
            {"Sexo\r\n007;\"Muñoz <b>& {\\b) \"\"x\"\";\";'=1+1;01.03.2020;;", ";1234,50;"}},
       }) {
    SCOPED_TRACE(format);
    // The name is given without an extension, and each format adds its own, so the six files don't
    // replace one another.
    StartExport(format, exports / "lista");
    EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 1"));
    const std::string read = ReadBy(reader, exports / file);
    for (const std::string& text : holds) EXPECT_THAT(read, HasSubstr(text));
    EXPECT_THAT(read, Not(HasSubstr("Error")));
  }
  // One file for each format also means that no draft was left behind.
  EXPECT_EQ(Files().size(), 6);
}

TEST_F(Export, EveryFormatKeepsEveryLetterThatTheListShows) {
  const std::string name = "Nguyễn 中文 Łukasz Dvořák Ωμέγα";
  // As another program may have written them: a record of this one holds only Windows-1252.
  AddEmployees({}, {{"001", "Pérez", "Ana"}});
  Query("UPDATE EMP SET APELLIDO = 'Nguyễn 中文 Łukasz', NOMBRE = 'Dvořák Ωμέγα'");
  OpenLookup(CO2::SLCEMP);
  // Makes sure that the list itself shows the name, since a letter lost before the export would
  // make the checks below meaningless.
  ASSERT_THAT(user.Rows(), ElementsAre(HasSubstr(name)));
  for (const auto& [format, file, reader] : std::vector<std::array<std::string, 3>>{
           {"HTML", "lista.html", "xmllint --html --xpath 'string(//tbody)' {}"},
           {"XML", "lista.xml", "xmllint --xpath 'string(//fila)' {}"},
           {"PRT", "lista.pdf", "pdftotext -raw {} -"},
           {"EXCEL", "lista.xlsx", "unzip -p {} xl/worksheets/sheet1.xml"},
           {"WORD", "lista.rtf", "unrtf --html {} | xmllint --html --xpath 'string(//body)' -"},
           {"ASCII", "lista.csv", "cat {}"},
       }) {
    SCOPED_TRACE(format);
    StartExport(format, exports / "lista");
    FinishExport();
    EXPECT_THAT(ReadBy(reader, exports / file), HasSubstr(name));
  }
  // The printout carries its letters in the fonts that drew them: a reader with none of those
  // fonts shows them alike. The first lines are headings.
  const Texts fonts = Split(ReadBy("pdffonts {}", exports / "lista.pdf"), '\n');
  // Two heading lines, at least one font, and the empty text that Split gives after the last line
  // break make four.
  ASSERT_GE(fonts.size(), 4);
  for (std::size_t i = 2; i + 1 < fonts.size(); ++i) {
    // The three columns say whether a font is embedded, whether it is a subset, and whether it
    // maps back to Unicode. The first and last must be yes: one to draw the letters anywhere, the
    // other to copy or search them.
    EXPECT_THAT(fonts[i], testing::ContainsRegex(" yes +(yes|no) +yes ")) << "embedded, mapped";
  }
}

// The printout's columns are set by places of the fixed-width font, which a letter drawn in
// another font, or one that takes two bytes, must not shift.
TEST_F(Export, ThePrintoutKeepsItsColumnsWhateverLettersTheCellsHold) {
  // The identity number is printed after the name, so its left edge moves if a name is given the
  // wrong width. The first row, in plain letters, sets the place that the other two must match.
  AddEmployees({EMP::DOCTO_IDENT}, {{"001", "Ortiz", "Ana", "111"},
                                    {"002", "Ñañez Muñoz", "Óscar", "222"},
                                    {"003", "Pérez", "Ana", "333"}});
  Query("UPDATE EMP SET APELLIDO = 'Nguyễn 中文', NOMBRE = 'Dvořák' WHERE EMPLEADO = '003'");
  OpenLookup(CO2::SLCEMP);
  StartExport("PRT", exports / "lista");
  FinishExport();
  const std::string words = ReadBy("pdftotext -bbox -f 1 -l 1 {} -", exports / "lista.pdf");
  const std::regex word{R"RE(<word xMin="([0-9.]+)"[^>]*>([^<]*)</word>)RE"};
  std::map<std::string, double> left_of;
  for (auto each = std::sregex_iterator{words.begin(), words.end(), word};
       each != std::sregex_iterator{}; ++each) {
    // A repeated word, such as "Ana", keeps its last place only, so compare words that occur once
    // on the page.
    left_of[(*each)[2]] = std::stod((*each)[1]);
  }
  // Indexing the map with a word that is not there gives 0, and two missing words would then seem
  // aligned. This check first proves that the page was read and the fallback letters are on it.
  ASSERT_THAT(left_of, Contains(testing::Key("中文")));
  EXPECT_NEAR(left_of["111"], left_of["222"], 0.01);
  EXPECT_NEAR(left_of["111"], left_of["333"], 0.01);
  EXPECT_NEAR(left_of["Ortiz"], left_of["Nguyễn"], 0.01);
}

// Each cell of a table in rich text must hold its whole value on one line, on a page that a
// printer takes: the value as the file holds it, not as the list shows it, and on any page.
TEST_F(Export, TheWordTablesFitTheirValuesOnALandscapeLetterPage) {
  const std::string long_surname = "Villavicencio de las Santísima Rosa";  // 35 letters.
  std::vector<Row> rows{{"001", "Pérez Muñoz", "Ana María", "79.123.456", "PROD", "ADMINISTRADOR"},
                        {"002", "Ñañez", "Óscar", "", "MANT", "W"}};
  for (int i = 3; i <= 150; ++i) rows.push_back({ZeroPad(i, 3), "Pérez", "Ana", "", "", ""});
  // The longest surname is in the very last row, so widths worked out from the first rows alone
  // would be too small for it.
  rows.back()[1] = long_surname;
  AddEmployees({EMP::DOCTO_IDENT, EMP::DPTO, EMP::OFICIO}, rows);
  OpenLookup(CO2::SLCEMP);
  // The premise of the test: the whole surname is not to be seen in the list, so a width taken
  // from there would not be enough.
  ASSERT_THAT(user.Rows(), Not(Contains(HasSubstr(long_surname))));
  // The count covers the whole table, not just the rows that the list has on screen.
  StartExport("WORD", exports / "lista");
  EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 150"));
  const std::string rtf = ContentOf(exports / "lista.rtf");
  EXPECT_THAT(rtf, HasSubstr("\\landscape\\paperw15840\\paperh12240\\margl567\\margr567"));
  // The paper's width less both margins, in twips: 15840 - 1134 = 14706.
  constexpr int kLine = 15840 - 2 * 567;

  // The groups are the gap inside a cell, the mark of a heading row, the run of right edges, and
  // the cells' contents.
  const std::regex row{
      R"(\\trowd\\trgaph(\d+)(\\trhdr)?((?:\\clbrdrb\\brdrs\\brdrw5\\cellx\d+)+)(.*)\\row)"};
  const std::regex edge{R"(\\cellx(\d+))"};
  // The size and the line belong to the paragraph, so that an empty cell's mark is as small as the
  // letters.
  const std::regex cell{R"(\\pard\\intbl(?:\\qr)?\\rtlch\\afs(\d+)\\ltrch\\fs\1\\sl-\d+\\slmult0 )"
                        R"((?:\{\\rtlch\\ab\\ltrch\\b (.*?)\}|([^{}]*?))\\cell)"};
  // A letter outside ASCII is written as an escape of several characters. Each escape is turned
  // into one "x" so that Length counts letters, which is why "Santísima" is expected below as
  // "Santxsima".
  const std::regex letter{R"(\\'[0-9a-f]{2}|\{\\u-?\d+ \?\})"};
  int data_rows = 0;
  int data_cells = 0;
  Texts longest_cells;
  for (auto line = std::sregex_iterator{rtf.begin(), rtf.end(), row};
       line != std::sregex_iterator{}; ++line) {
    const std::smatch& found = *line;
    const int gap = std::stoi(found[1]);
    const std::string edges = found[3];
    const std::string contents = found[4];
    // Edges are measured from the left of the row. With a 0 in front, cell n lies between right[n
    // - 1] and right[n], so places count from 1.
    std::vector<int> right{0};
    for (auto each = std::sregex_iterator{edges.begin(), edges.end(), edge};
         each != std::sregex_iterator{}; ++each) {
      right.push_back(std::stoi((*each)[1]));
    }
    EXPECT_LE(right.back(), kLine);
    std::size_t place = 1;
    for (auto each = std::sregex_iterator{contents.begin(), contents.end(), cell};
         each != std::sregex_iterator{}; ++each, ++place) {
      const std::string text =
          std::regex_replace((*each)[(*each)[2].matched ? 2 : 3].str(), letter, "x");
      // A row that goes on in another table would be unreadable without its code, so each heading
      // has to start with that column.
      if (found[2].matched && place == 1) {
        EXPECT_EQ(text, "Empleado");
      }
      ASSERT_LT(place, right.size());
      // The gap is kept free on both sides of the cell.
      const int room = right[place] - right[place - 1] - 2 * gap;
      // The size is in half-points of 10 twips, and a letter of the fixed-width font is 0.6 of the
      // size wide, which makes 6 twips per half-point. At size 14, for example, a letter takes 84
      // twips and the 35 letters of the long surname need 2940.
      EXPECT_GE(room, static_cast<int>(Length(text)) * 6 * std::stoi((*each)[1])) << text;
      if (!found[2].matched) {
        longest_cells.push_back(text);
        ++data_cells;
      }
    }
    // After the last cell, place is one past it: three cells leave it at 4, the size of the edges
    // with their leading 0. Any difference means a cell without an edge, an edge without a cell,
    // or a cell that the pattern did not match.
    EXPECT_EQ(place, right.size());
    if (!found[2].matched) ++data_rows;
  }
  // The 25 columns of the list don't go across one page: each row goes on in every table.
  const int tables = data_rows / 150;
  EXPECT_GE(tables, 2);
  // The division above rounds down, so a table that lost some of its rows shows up here.
  EXPECT_EQ(data_rows, 150 * tables);
  // Each table after the first repeats the code column. With two tables a row has 26 cells, and
  // the 150 rows have 3900.
  EXPECT_EQ(data_cells, 150 * (25 + tables - 1));
  EXPECT_THAT(
      longest_cells, IsSupersetOf({"ADMINISTRADOR", "Villavicencio de las Santxsima Rosa"}));
}

// Read by a word processor, a row whose names are in a right-to-left script, or hold letters that
// only a fallback font has beside Latin ones, is as tall as the others, its letters in the table's
// size.
TEST_F(Export, TheWordRowsAreAlikeInEveryScript) {
  AddEmployees(
      {}, {{"001", "Pérez", "Ana"},
           {"002", "Ortiz", "Luis"},
           {"003", "Gómez", "Eva"},
           {"004", "Ruiz", "Pía"},
           {"005", "Mora", "Sol"},
           {"006", "Vega", "Noé"}});
  // Names are put in by SQL because a record holds only Windows-1252. Rows 001, 003 and 006 stay
  // in Latin letters for comparison.
  Query("UPDATE EMP SET APELLIDO = 'כהן לוי', NOMBRE = 'حداد' WHERE EMPLEADO = '002'");
  Query("UPDATE EMP SET APELLIDO = 'Wáng 王', NOMBRE = '小明' WHERE EMPLEADO = '004'");
  Query("UPDATE EMP SET APELLIDO = 'Kim 김', NOMBRE = '민수' WHERE EMPLEADO = '005'");
  OpenLookup(CO2::SLCEMP);
  StartExport("WORD", exports / "lista");
  FinishExport();
  // A profile of its own, inside the test's folder, keeps the word processor apart from the user's
  // settings and from an instance already running. The messages are kept to explain a failure
  // below.
  const std::string converted = ReadBy(
      "soffice --headless -env:UserInstallation=file://" + ToText(folder.path() / "perfil") +
          " --convert-to pdf --outdir " + ToText(folder.path()) + " {}",
      exports / "lista.rtf");
  const std::string words = ReadBy("pdftotext -bbox -f 1 -l 1 {} -", folder.path() / "lista.pdf");
  const std::regex code{R"RE(yMin="([0-9.]+)"[^>]*>(00[1-6])</word>)RE"};
  std::map<std::string, double> top_of;
  for (auto each = std::sregex_iterator{words.begin(), words.end(), code};
       each != std::sregex_iterator{}; ++each) {
    // The code is repeated in each table, and emplace keeps the first place found for it, so the
    // tops compared belong to one table.
    top_of.emplace((*each)[2], std::stod((*each)[1]));
  }
  ASSERT_EQ(top_of.size(), 6) << converted << words;
  // The map is sorted by code, the order of the rows on the page, so the distance from one top to
  // the next is the height of the upper row. Row 001 is all Latin and gives the height that the
  // rest must match.
  const double pitch = top_of["002"] - top_of["001"];
  EXPECT_GT(pitch, 0);
  // The loop walks over neighbouring pairs. Row 006 has none below it and is not measured, but the
  // three rows in other scripts are.
  for (auto above = top_of.begin(), below = std::next(above); below != top_of.end();
       above = below++) {
    EXPECT_NEAR(below->second - above->second, pitch, 0.5) << "above " << below->first;
  }
}

TEST_F(Export, ATextIsMarkedOnlyWhenASpreadsheetWouldRunIt) {
  // A lone sign, a signed number and a sign in the middle stay unmarked. A leading sign followed
  // by anything else gets an apostrophe, even in plain words such as "- Ninguno".
  const std::vector<std::pair<std::string, std::string>> cases{
      {"+", "+"},
      {"-", "-"},
      {"=", "="},
      {"@", "@"},
      {"-5", "-5"},
      {"+57", "+57"},
      {"-1.234,50", "\"-1.234,50\""},
      {"0-1", "0-1"},
      {"=1+1", "'=1+1"},
      {"+A1", "'+A1"},
      {"-2+3", "'-2+3"},
      {"@SUMA(A1)", "'@SUMA(A1)"},
      {"- Ninguno", "'- Ninguno"},
      {"==", "'=="},
  };
  std::vector<Row> rows;
  for (const auto& [value, cell] : cases) {
    // The size before the push is the index of the case, so the code in the file leads back to it:
    // case 8, "=1+1", is employee 008.
    rows.push_back({ZeroPad(static_cast<long long>(rows.size()), 3), "Pérez", "Ana", value});
  }
  AddEmployees({EMP::DOCTO_IDENT}, rows);
  OpenLookup(CO2::SLCEMP);
  StartExport("ASCII", exports / "lista");
  FinishExport();
  const std::string read = ReadBy("cat {}", exports / "lista.csv");
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The line break before the code and the semicolon after the cell pin down both ends, so an
    // apostrophe or a quote too many fails as surely as a missing one.
    EXPECT_THAT(read, HasSubstr("\r\n" + ZeroPad(static_cast<long long>(i), 3) + ";Pérez Ana;" +
                                cases[i].second + ";"));
  }
}

TEST_F(Export, WritesEveryRowOnceAndLeavesTheListAsItWas) {
  AddMany(1600);
  OpenLookup(CO2::SLCEMP);
  // The surnames are all alike, so this order does not tell the rows apart. With 1600 rows in
  // several batches, one skipped or written twice where two batches meet would show in the codes.
  user.Choose("?CurrentTab", "Por Apellido");
  user.Hit(KeyCode::PageDown);
  const std::string highlighted = user.Highlighted();
  EXPECT_EQ(ExportedCodes(), Query("SELECT EMPLEADO FROM EMP ORDER BY EMPLEADO"));
  // The export reads each record, but must leave both the highlighted row and the global name of
  // the chosen employee as they were.
  EXPECT_EQ(user.Highlighted(), highlighted);
  EXPECT_THAT(GLO::APENMB, HasSubstr("Pérez"));

  user.Press("?ZetExportar");
  EXPECT_EQ(user.Shown("?Archivo"), ToText(fs::current_path() / "co2_SlcEMP.xlsx"));
}

TEST_F(Export, AnOldFileStaysWholeUnlessTheNewOneIsFinished) {
  AddMany(600);
  const fs::path file = exports / "lista.xlsx";
  std::ofstream{file} << "anterior";
  // The second condition catches a draft left beside the old file.
  const auto old_file_is_alone = [&] {
    return ContentOf(file) == "anterior" && Files().size() == 1;
  };

  OpenLookup(CO2::SLCEMP);
  StartExport("EXCEL", file);
  EXPECT_THAT(user.Dismiss("?No"), HasSubstr("ya existe"));
  EXPECT_TRUE(old_file_is_alone());

  // One turn writes the first 500 of the 600 rows, so the export is caught with a draft begun and
  // rows still to come. The window stays open after a stop or a failure, which is why this can be
  // called again and starts with OK.
  const auto write_some = [&] {
    user.Press("?OK");
    user.Dismiss("?Yes");
    user.Send({});
    EXPECT_EQ(user.Shown("?Filas"), "500");
  };
  write_some();
  user.Press("?Cancel");
  EXPECT_TRUE(old_file_is_alone());

  write_some();
  // The first batch is already in, so it is the read of the remaining 100 rows that fails.
  FailWhenSqlHas("FROM EMP");
  EXPECT_THAT(FinishExport(), Not(HasSubstr("Filas exportadas")));
  StopFailing();
  EXPECT_TRUE(old_file_is_alone());

  write_some();
  EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 600"));
  // A workbook is a zip archive, and those begin with "PK".
  EXPECT_TRUE(ContentOf(file).starts_with("PK"));
}

// Whatever the umask, a list kept private, or shared with a group, stays so when it is replaced.
TEST_F(Export, AReplacedFileKeepsItsPermissions) {
  AddMany(3);
  OpenLookup(CO2::SLCEMP);
  using enum fs::perms;
  // Under the common umask of 022 a new file would be 0644, which is none of these: 0600 and 0640
  // are narrower, and 0660 has a group write bit that the umask takes away.
  for (const fs::perms kept : {owner_read | owner_write, owner_read | owner_write | group_read,
                               owner_read | owner_write | group_read | group_write}) {
    const fs::path file = exports / "lista.csv";
    std::ofstream{file} << "anterior";
    fs::permissions(file, kept);
    StartExport("ASCII", file);
    user.Dismiss("?Yes");
    EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 3"));
    EXPECT_EQ(fs::status(file).permissions(), kept);
    // 0002 is the last of the three codes, so the content is new although the permissions are old.
    EXPECT_THAT(ContentOf(file), HasSubstr("0002"));
  }
}

// While a WORD export runs over a private file, its draft and the rows that it keeps aside are as
// private as the file, whatever the umask.
TEST_F(Export, TheDraftsOfAnExportAreAsPrivateAsTheFileFromTheStart) {
  AddMany(600);
  OpenLookup(CO2::SLCEMP);
  // With 022 a file made without asking for permissions is readable by everyone, so the 0600
  // expected below cannot come from the umask. The mask belongs to the whole process, and the old
  // one is put back at the end.
  const mode_t umask_was = umask(022);
  const fs::path file = exports / "lista.rtf";
  std::ofstream{file} << "anterior";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  StartExport("WORD", file);
  user.Dismiss("?Yes");
  // One batch in, the export is still running, and both helper files can be looked at.
  user.Send({});
  ASSERT_EQ(user.Shown("?Filas"), "500");
  ASSERT_EQ(Files().size(), 3U) << "the file, its draft and the rows kept aside";
  for (const std::string& name : Files()) {
    EXPECT_EQ(fs::status(exports / name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write)
        << name;
  }
  EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 600"));
  umask(umask_was);
}

// A writer ended half-way leaves its draft, and maybe the rows it kept aside, which the next export
// of that file clears away; the draft of a writer still at work stays, and so do files that are
// only named alike.
TEST_F(Export, TheNextExportOfAFileClearsAwayTheDraftsLeftByWritersThatWereEnded) {
  AddMany(3);
  const fs::path file = exports / "lista.csv";
  // Held until the end of the test, so this draft counts as that of a writer still at work.
  const std::optional<HeldDraft> live = HeldDraft::Make(file);
  ASSERT_TRUE(live);
  // Near misses of a draft's name, which is the file's name, a number and ".tmp": a word or
  // nothing in place of the number, another file, no ending, and a second part that is not a
  // number.
  const Texts others{"lista.csv.copia.tmp", "lista.csv..tmp", "otra.csv.12.tmp", "lista.csv.12",
                     "lista.csv.12.tmp.x.tmp"};
  for (const std::string& name : others) std::ofstream{exports / name} << "x";
  std::ofstream{exports / "lista.csv.8801.tmp"} << "a medias";
  std::ofstream{exports / "lista.csv.17.tmp"} << "a medias";
  // The form of the rows kept aside: the name of draft 17 with a number and ending of its own.
  std::ofstream{exports / "lista.csv.17.tmp.3.tmp"} << "a medias";

  OpenLookup(CO2::SLCEMP);
  StartExport("ASCII", file);
  EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 3"));
  Texts left = others;
  left.push_back("lista.csv");
  left.push_back(ToText(live->path().filename()));
  EXPECT_THAT(Files(), UnorderedElementsAreArray(left));
}

// The count is written alike in both.
TEST_F(Export, TheProgressSaysWhenTheRowsAreInAndTheFileIsBeingFinished) {
  AddMany(1200);
  OpenLookup(CO2::SLCEMP);
  StartExport("EXCEL", exports / "lista");
  // 1200 rows take three turns, of 500, 500 and 200. The limit of ten makes an export that is
  // stuck fail instead of looping for ever.
  for (int idle = 0; idle < 10 && user.Shown("?Filas") != "1.200"; ++idle) user.Send({});
  EXPECT_EQ(user.Shown("?Estado"), "Escribiendo las filas…");
  // This turn adds no rows: the count stays and only the state changes. The file gets its final
  // name later still, when the export ends.
  user.Send({});
  EXPECT_EQ(user.Shown("?Filas"), "1.200");
  EXPECT_EQ(user.Shown("?Estado"), "Guardando el archivo…");
  EXPECT_FALSE(fs::exists(exports / "lista.xlsx"));
  EXPECT_THAT(FinishExport(), HasSubstr("Filas exportadas: 1.200\n"));
}

TEST_F(Export, APlaceThatCannotBeWrittenIsReported) {
  fs::create_directory(exports / "carpeta.xlsx");
  fs::create_directory(exports / "carpeta");
  OpenLookup(CO2::SLCEMP);
  const std::string a_folder = "Es una carpeta";
  // The message must repeat the path as it was typed, including a trailing slash and without an
  // added extension.
  for (const auto& [typed, why] : std::vector<std::pair<std::string, std::string>>{
           {ToText(exports / "no existe" / "lista.xlsx"), "La carpeta no existe"},
           {ToText(exports / "carpeta.xlsx"), a_folder},
           {ToText(exports / "carpeta"), a_folder},
           {ToText(exports / "carpeta") + "/", a_folder},
           {ToText(exports / "nueva") + "/",
            "Falta el nombre del archivo, y esa carpeta no existe"},
       }) {
    SCOPED_TRACE(typed);
    StartExport("EXCEL", typed);
    const std::string message = FinishExport();
    EXPECT_THAT(message, HasSubstr("No se pudo escribir el archivo:\n" + typed + "\n\n"));
    EXPECT_THAT(message, HasSubstr(why));
    // The window stays open at the name, ready for another one.
    EXPECT_EQ(user.focus(), "?Archivo");
    user.Press("?Cancel");
  }
  // A refused export leaves no draft, and does not create the folders that were missing.
  EXPECT_THAT(Files(), UnorderedElementsAre("carpeta.xlsx", "carpeta"));
}

}  // namespace
}  // namespace nomina
