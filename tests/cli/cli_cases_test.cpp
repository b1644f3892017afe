// The batch tool as a shell runs it: one table of command lines with their standard input and
// the exit status, standard output and whole standard error they must give; many files with a
// bad one among them; pipes against files, byte for byte; the same bytes for any thread count.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli_commands.h"
#include "cli/cli_help.h"
#include "core/file_io.h"
#include "core/message_text.h"
#include "formats/bmp/bmp_writer.h"

// POSIX leaves the declaration of environ to the program. Run copies the child's environment from
// it.
extern char** environ;

namespace pict::cli {
namespace {

namespace fs = std::filesystem;

// The second line of an English usage error. It ends in a line feed as printed, so an expected
// text is the message line with this behind it.
constexpr const char* kTry = "Try 'pictorine-cli --help'.\n";

// The environment variables that a case sets itself or that would change what it prints.
constexpr std::string_view kOwnVariables[] = {
    "PICTORINE_THREADS=", "LC_ALL=", "LC_MESSAGES=", "LANG="};

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error, so a test that compares files has to check the exit status too.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Outcome {
  // The exit status, or -1 when the program could not be started or was ended by a signal.
  int code = -1;
  std::string out;
  std::string err;
};

// Gives each test a folder of its own with two good pictures and one bad file. Run starts the
// binary in that folder and collects what it printed; tests that call RunCli stay in this process
// and use full paths instead, because the current folder is then not changed.
class CliCases : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests apart that run at the same time in
    // separate processes.
    dir = fs::temp_directory_path() /
          ("pict-cases-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process numbers come round again, so a folder of this name may be left from a run that did
    // not reach TearDown.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Unequal sides let swapped width and height show. A row of 7 pixels at 24 bits takes 21
    // bytes, which BMP pads to 24, so the padding is covered as well.
    Bitmap32 picture(7, 5);
    // Gives the greys 0x000000, 0x404040 and 0x808080 in turn. As 7 leaves 1 when divided by 3,
    // each row starts one grey later than the row above, so rows next to each other differ.
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = (i % 3) * 0x404040u;
    // The encoded bytes are kept because tests feed them to standard input and compare results
    // with them: a conversion to bmp24 that changes no pixel must return them byte for byte.
    bmp = EncodeBmp(picture, 24)->bytes;
    Put("a.bmp", bmp);
    Put("c.bmp", bmp);
    // The ending says BMP but the contents do not, so the tool's refusal shows that the contents
    // decide.
    Put("bad.bmp", std::string("not a picture"));
  }
  void TearDown() override { fs::remove_all(dir); }

  // Works for a std::string as for a ByteBuffer, since it needs just data() and size(). A file of
  // the same name is replaced.
  template <class Bytes>
  void Put(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a program is started on it.
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Runs the real binary in `dir` with `input` as its standard input; `variable` goes into its
  // environment ("NAME=value").
  Outcome Run(const std::vector<std::string>& args, const std::string& input = "",
              const std::string& variable = "") {
    // Files stand in for pipes on all three streams, so neither side can block on a full pipe. The
    // file is written even for empty input: the child then meets the end of the file at once and
    // does not wait on the tester's terminal.
    Put("stdin", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, (dir / "stdin").c_str(), O_RDONLY, 0);
    // O_TRUNC matters because a test calls Run many times: without it a short output would keep
    // the tail of a longer one before it.
    posix_spawn_file_actions_addopen(&files, 1, (dir / "stdout").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, (dir / "stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawn does not search PATH, and the current folder is changed before the call, so
    // PICTORINE_CLI has to be an absolute path. It also serves as argv[0].
    std::vector<std::string> words{PICTORINE_CLI};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `words`, so that vector must not change or go away
    // before the spawn.
    for (std::string& w : words) argv.push_back(w.data());
    // The list has no count; the null pointer ends it.
    argv.push_back(nullptr);
    std::vector<std::string> env;
    // The messages are English unless a case names a locale, whatever the tester's own is.
    for (char** e = environ; *e; ++e) {
      const std::string_view entry(*e);
      // The names are compared with their "=", so "LANG=" drops LANG alone and not a longer name
      // that starts the same way.
      const bool dropped =
          std::any_of(std::begin(kOwnVariables), std::end(kOwnVariables),
                      [&](std::string_view name) { return entry.substr(0, name.size()) == name; });
      if (!dropped) env.emplace_back(*e);
    }
    // Added after the tester's own entries were dropped, so the four names in kOwnVariables cannot
    // appear twice with different values.
    if (!variable.empty()) env.push_back(variable);
    std::vector<char*> envp;
    // As with argv, the pointers hold only while `env` stays unchanged.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // The relative names of the table are the fixture's files.
    const fs::path here = fs::current_path();
    // The child inherits the current folder, which belongs to the whole process. It is therefore
    // changed just around the spawn and put back before the result is looked at, so the early
    // return below cannot leave the test in `dir`.
    fs::current_path(dir);
    pid_t pid = 0;
    // The error number is the return value and is not put in errno.
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    fs::current_path(here);
    posix_spawn_file_actions_destroy(&files);
    Outcome outcome;
    // Returns before the output files are read, since they may still hold the text of an earlier
    // run. The code stays -1.
    if (spawned != 0) return outcome;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // waitpid has returned, so the child has ended and its output files are complete. A crash
    // gives -1, which no table expects.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = FileText(dir / "stdout");
    outcome.err = FileText(dir / "stderr");
    return outcome;
  }

  // The names stdin, stdout and stderr in this folder belong to Run, which overwrites them at each
  // call.
  fs::path dir;
  // The bytes of a.bmp as SetUp wrote them, still at hand after a run has replaced the file.
  ByteBuffer bmp;
};

// Checks status, standard output and standard error together, so text on the wrong stream fails as
// well.
TEST_F(CliCases, CommandLinesGiveTheirStatusAndWholeOutput) {
  const std::string picture(bmp.begin(), bmp.end());
  // The expected help comes from the functions that write it. The rows thus check that it reaches
  // standard output with status 0, and its wording can change without touching the table.
  std::ostringstream help, convertHelp;
  WriteHelp(help);
  WriteSubcommandHelp(convertHelp, *FindSubcommand("convert"));
  const std::string notAPicture =
      "The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture";
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int code;
    std::string out;
    std::string err;
    // A "NAME=value" for the environment. It stands last and has a default, so rows without one
    // can leave it out.
    std::string variable = "";
  };
  // Status 1 means that a file or picture failed, 2 that the command line itself is wrong.
  // "resize=0x10" is refused with 2, while "resize=100000x100000" has a valid form and fails with
  // 1 on the size limit. One failure does not stop `info`: two good files among four still print
  // their lines. A step of 180 gives 360 / 180 = 2 files, named by their angles 000 and 180.
  const Case cases[] = {
      {{"--help"}, "", 0, help.str(), ""},
      {{"convert", "--help"}, "", 0, convertHelp.str(), ""},
      {{"info", "a.bmp"}, "", 0, "7 x 5 x 24 BPP BMP\n", ""},
      {{"info", "-"}, picture, 0, "7 x 5 x 24 BPP BMP\n", ""},
      {{"info", "-"},
       "GIF89a",
       1,
       "",
       "pictorine-cli: (standard input): The GIF file is truncated\n"},
      {{"info", "a.bmp", "bad.bmp", "missing.bmp", "c.bmp"},
       "",
       1,
       "7 x 5 x 24 BPP BMP\n7 x 5 x 24 BPP BMP\n",
       "pictorine-cli: bad.bmp: " + notAPicture +
           "\npictorine-cli: missing.bmp: No such file or directory\n"},
      // paste=- reads standard input: the same picture, pasted over itself.
      {{"convert", "a.bmp", "-", "--format", "bmp24", "--op", "paste=-,0,0"},
       picture,
       0,
       picture,
       ""},
      {{"convert", "a.bmp", "out.bmp", "--op", "paste=-,0,0"},
       "GIF89a",
       1,
       "",
       "pictorine-cli: a.bmp: (standard input): The GIF file is truncated\n"},
      // Usage errors: one line naming the word, found before any file is opened.
      {{"convert", "missing.bmp", "out.bmp", "--op", "bogus"},
       "",
       2,
       "",
       "pictorine-cli: unknown operation \"bogus\"\n" + std::string(kTry)},
      {{"convert", "missing.bmp", "out.bmp", "--op", "resize=0x10"},
       "",
       2,
       "",
       "pictorine-cli: operation \"resize=0x10\": the size is not WIDTHxHEIGHT, for example "
       "640x480\n" +
           std::string(kTry)},
      {{"frobnicate", "a.bmp"},
       "",
       2,
       "",
       "pictorine-cli: unknown subcommand \"frobnicate\"\n" + std::string(kTry)},
      {{"info", "a.bmp", "--frobnicate"},
       "",
       2,
       "",
       "pictorine-cli: unknown option --frobnicate\n" + std::string(kTry)},
      {{"convert", "a.bmp", "-"},
       "",
       2,
       "",
       "pictorine-cli: writing to standard output (-) needs --format\n" + std::string(kTry)},
      {{"info", "a.bmp"},
       "",
       2,
       "",
       "pictorine-cli: PICTORINE_THREADS takes a whole number from 1 to 1024\n" + std::string(kTry),
       "PICTORINE_THREADS=many"},
      {{"info", "a.bmp"}, "", 0, "7 x 5 x 24 BPP BMP\n", "", "PICTORINE_THREADS=1"},
      {{"info", "a.bmp", "--threads", "2"},
       "",
       0,
       "7 x 5 x 24 BPP BMP\n",
       "",
       "PICTORINE_THREADS=1"},
      // File errors name the file once.
      {{"convert", "-", "out.bmp"},
       "",
       1,
       "",
       "pictorine-cli: (standard input): " + notAPicture + "\n"},
      {{"convert", "a.bmp", "no/such/out.bmp"},
       "",
       1,
       "",
       "pictorine-cli: no/such/out.bmp: The folder \"no/such\" does not exist\n"},
      {{"convert", "a.bmp", "out.bmp", "--op", "resize=100000x100000"},
       "",
       1,
       "",
       "pictorine-cli: a.bmp: The picture size 100,000 x 100,000 is larger than Pictorine can hold "
       "(65,535 pixels per side and 268,435,456 pixels in all)\n"},
      // Progress is for a terminal only.
      {{"rotation-series", "a.bmp", "spin.bmp", "--step", "180"},
       "",
       0,
       "spin000.bmp\nspin180.bmp\n",
       ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    // Puts the command line into the report of a failure, as the table's rows have no names.
    SCOPED_TRACE(shown + c.variable);
    // The rows share one folder, so a file written by one is still there for the next. EXPECT
    // below lets a bad row report all three differences and the later rows run.
    const Outcome got = Run(c.args, c.input, c.variable);
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.out, c.out);
    EXPECT_EQ(got.err, c.err);
  }
}

// A result may replace the INPUT it was made from only when asked: by the same name, through
// --output-dir, a symbolic link or a second hard link to the file, all found before reading.
TEST_F(CliCases, MessagesFollowTheLocale) {
  struct Case {
    const char* locale;
    const char* err;
  };
  // The rows set LANG, LC_MESSAGES and LC_ALL in turn; each must choose the language by itself,
  // which works because Run has removed the tester's own. The ending .xyz names no format, so the
  // refusal needs no picture. Only the wording is translated: the program's name, the file's name
  // and --format stay.
  const Case cases[] = {
      {"LANG=de_DE.UTF-8",
       "pictorine-cli: das Format ist an \"out.xyz\" nicht zu erkennen: geben Sie --format an\n"
       "Mehr mit »pictorine-cli --help«.\n"},
      {"LC_MESSAGES=fr_FR.UTF-8",
       "pictorine-cli: impossible de déduire le format de \"out.xyz\" : donnez --format\n"
       "Essayez « pictorine-cli --help ».\n"},
      {"LC_ALL=es_ES.UTF-8",
       "pictorine-cli: no se puede deducir el formato de \"out.xyz\": indique --format\n"
       "Pruebe «pictorine-cli --help».\n"},
      {"LANG=C.UTF-8",
       "pictorine-cli: cannot tell the format from \"out.xyz\": give --format\n"
       "Try 'pictorine-cli --help'.\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = Run({"convert", "a.bmp", "out.xyz"}, "", c.locale);
    // The status is the same in every language of the table, so a script can rely on it without
    // reading the text.
    EXPECT_EQ(o.code, 2) << c.locale;
    EXPECT_EQ(o.err, c.err) << c.locale;
  }
}

// A drawing operation's refusals, from the form its points take to a press off the 7 x 5
// picture, come whole in the language with the numbers in their places.
TEST_F(CliCases, PaintingRefusalsFollowTheLocale) {
  struct Case {
    const char* locale;
    const char* form;
    const char* offPicture;
  };
  const Case cases[] = {
      {"LANG=C.UTF-8",
       "pictorine-cli: operation \"line=1,2,3\": line takes X0,Y0,X1,Y1\n"
       "Try 'pictorine-cli --help'.\n",
       "pictorine-cli: operation \"fill=9,2\": presses at 9,2, outside the 7 x 5 picture\n"
       "Try 'pictorine-cli --help'.\n"},
      {"LANG=de_DE.UTF-8",
       "pictorine-cli: Operation \"line=1,2,3\": line nimmt X0,Y0,X1,Y1\n"
       "Mehr mit »pictorine-cli --help«.\n",
       "pictorine-cli: Operation \"fill=9,2\": drückt bei 9,2, außerhalb des Bildes von 7 × 5\n"
       "Mehr mit »pictorine-cli --help«.\n"},
      {"LC_MESSAGES=fr_FR.UTF-8",
       "pictorine-cli: opération \"line=1,2,3\" : line prend X0,Y0,X1,Y1\n"
       "Essayez « pictorine-cli --help ».\n",
       "pictorine-cli: opération \"fill=9,2\" : appuie en 9,2, hors de l’image de 7 × 5\n"
       "Essayez « pictorine-cli --help ».\n"},
      {"LC_ALL=es_ES.UTF-8",
       "pictorine-cli: operación \"line=1,2,3\": line admite X0,Y0,X1,Y1\n"
       "Pruebe «pictorine-cli --help».\n",
       "pictorine-cli: operación \"fill=9,2\": pulsa en 9,2, fuera de la imagen de 7 × 5\n"
       "Pruebe «pictorine-cli --help».\n"},
  };
  for (const Case& c : cases) {
    // `line` takes four numbers and gets three, so the word alone is enough to refuse it.
    const Outcome form = Run({"convert", "a.bmp", "out.bmp", "--op", "line=1,2,3"}, "", c.locale);
    EXPECT_EQ(form.code, 2) << c.locale;
    EXPECT_EQ(form.err, c.form) << c.locale;
    // Columns of the 7 x 5 picture run from 0 to 6, so x = 9 lies outside although y = 2 is a
    // valid row. This refusal needs the picture's size, yet it too ends with status 2.
    const Outcome off = Run({"convert", "a.bmp", "out.bmp", "--op", "fill=9,2"}, "", c.locale);
    EXPECT_EQ(off.code, 2) << c.locale;
    EXPECT_EQ(off.err, c.offPicture) << c.locale;
  }
}

// The help follows the locale, while the manual page, made when the program is built and
// installed for every user, stays the English source whatever the builder's locale.
TEST_F(CliCases, HelpFollowsTheLocaleAndTheManualPageStaysEnglish) {
  const Outcome english = Run({"--help-man"}, "", "LANG=C.UTF-8");
  // Without this check, two runs that failed alike with no output would compare as equal below.
  ASSERT_EQ(english.code, 0);
  const Outcome german = Run({"--help-man"}, "", "LANG=de_DE.UTF-8");
  EXPECT_EQ(german.out, english.out);

  struct Case {
    const char* locale;
    const char* usage;  // the line after the synopsis of `--help multi-icon`
  };
  const Case cases[] = {
      {"LANG=C.UTF-8", "Put every image of two or more ICON files into one icon.\n"},
      {"LANG=de_DE.UTF-8", "Alle Bilder von zwei oder mehr ICON-Dateien in ein Symbol legen.\n"},
      {"LANG=fr_FR.UTF-8",
       "Mettre toutes les images de deux fichiers ICON ou plus dans une icône.\n"},
      {"LANG=es_ES.UTF-8", "Poner todas las imágenes de dos o más archivos ICON en un icono.\n"},
  };
  for (const Case& c : cases) {
    const Outcome help = Run({"--help", "multi-icon"}, "", c.locale);
    EXPECT_EQ(help.code, 0) << c.locale;
    // The synopsis line is expected unchanged in each language; the description after the blank
    // line is what follows the locale.
    const std::string expected =
        std::string("usage: pictorine-cli multi-icon OUT.ico ICON...\n\n") + c.usage;
    // Compares the beginning alone, so the text further down can change freely. Output shorter
    // than `expected` gives a shorter string and fails the comparison.
    EXPECT_EQ(help.out.substr(0, expected.size()), expected) << c.locale;
  }
}

TEST_F(CliCases, AResultReplacesItsOwnInputOnlyWhenAsked) {
  // A relative target is resolved from the link's own folder, so this points to a.bmp beside it
  // wherever the test itself runs.
  fs::create_symlink("a.bmp", dir / "link.bmp");
  fs::create_hard_link(dir / "a.bmp", dir / "hard.bmp");
  // Builds the whole refusal. The output is quoted as the tool puts it together, so a result for
  // --output-dir "." appears as "./a.bmp", while the INPUT keeps the name given.
  const auto refusal = [](const std::string& output, const std::string& input) {
    return "pictorine-cli: writing \"" + output + "\" would replace its INPUT \"" + input +
           "\"; give --in-place to allow it\n" + kTry;
  };
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // The order counts, as the rows work on the same files: b.bmp must be made from the original
  // a.bmp, so the row that overwrites a.bmp comes last. The png row is allowed although its folder
  // holds the inputs, because a.png and c.png replace neither of them.
  const Case cases[] = {
      {{"convert", "a.bmp", "a.bmp"}, 2, refusal("a.bmp", "a.bmp")},
      {{"convert", "a.bmp", "--output-dir", ".", "--format", "bmp24"},
       2,
       refusal("./a.bmp", "a.bmp")},
      {{"convert", "c.bmp", "a.bmp", "--output-dir", ".", "--format", "png"}, 0, ""},
      {{"convert", "a.bmp", "link.bmp"}, 2, refusal("link.bmp", "a.bmp")},
      {{"convert", "hard.bmp", "a.bmp", "--op", "negative"}, 2, refusal("a.bmp", "hard.bmp")},
      {{"convert", "a.bmp", "b.bmp"}, 0, ""},
      {{"convert", "a.bmp", "a.bmp", "--in-place", "--op", "negative"}, 0, ""},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const Outcome got = Run(c.args);
    EXPECT_EQ(got.code, c.code);
    EXPECT_EQ(got.err, c.err);
  }
  // Only the last command wrote over a.bmp: the refused ones wrote nothing.
  EXPECT_EQ(FileText(dir / "b.bmp"), std::string(bmp.begin(), bmp.end()));
  // The --in-place row put the negative there, so the file must no longer match the bytes kept in
  // `bmp`.
  EXPECT_NE(FileText(dir / "a.bmp"), std::string(bmp.begin(), bmp.end()));
  // The row that named the link was refused, so the link must not have become a plain file.
  EXPECT_TRUE(fs::is_symlink(dir / "link.bmp"));
}

// Standard input and output carry the very bytes that files do.
TEST_F(CliCases, PipesGiveTheBytesOfFiles) {
  const std::string picture(bmp.begin(), bmp.end());
  // Each format is written in three ways: file to file, standard input to standard output, and
  // standard input to file. The rotation puts an operation between reading and writing, so that
  // step is compared too.
  for (const char* format : {"jpeg", "gif", "bmp8", "png", "ico4"}) {
    SCOPED_TRACE(format);
    // The ending .out names no format, so --format decides. The status is asserted because
    // file.out from the previous format would otherwise be taken for this result.
    ASSERT_EQ(Run({"convert", "a.bmp", "file.out", "--format", format, "--op", "rotate=20"}).code,
              0);
    const std::string fromFile = FileText(dir / "file.out");
    const Outcome piped =
        Run({"convert", "-", "-", "--format", format, "--op", "rotate=20"}, picture);
    EXPECT_EQ(piped.code, 0) << piped.err;
    EXPECT_EQ(piped.err, "");
    // Compared inside EXPECT_TRUE so that a difference does not print whole pictures into the
    // report.
    EXPECT_TRUE(piped.out == fromFile) << "stdin to stdout differs from file to file";
    // in-pipe.out also outlives a round of the loop, hence the same assertion.
    ASSERT_EQ(
        Run({"convert", "-", "in-pipe.out", "--format", format, "--op", "rotate=20"}, picture).code,
        0);
    EXPECT_TRUE(FileText(dir / "in-pipe.out") == fromFile);
  }
}

// Many files into a folder: a bad file in the middle is reported and skipped, the others are
// written, and the exit status says that one failed; with --jobs as without.
TEST_F(CliCases, ManyFilesGoOnPastABadOne) {
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(jobs);
    // Emptied for each round, so that the count of files below sees the results of this round
    // alone.
    fs::remove_all(dir / "out");
    fs::create_directories(dir / "out");
    const Outcome got = Run({"convert", "a.bmp", "bad.bmp", "missing.bmp", "c.bmp", "--output-dir",
                             "out", "--format", "png", "--jobs", jobs});
    EXPECT_EQ(got.code, 1);
    EXPECT_EQ(got.out, "");
    // Files converted at once may finish in any order; each line is whole.
    const std::string bad =
        "pictorine-cli: bad.bmp: The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR "
        "picture\n";
    const std::string missing = "pictorine-cli: missing.bmp: No such file or directory\n";
    // With --jobs 3 the missing file may be reported before the bad one, so both orders pass; a
    // mixed or repeated line does not.
    EXPECT_TRUE(got.err == bad + missing || got.err == missing + bad) << got.err;
    EXPECT_TRUE(fs::exists(dir / "out/a.png"));
    EXPECT_TRUE(fs::exists(dir / "out/c.png"));
    // Exactly two entries: the inputs that failed must not leave an empty or half-written file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "out"), {}), 2);
  }
  // The same kind of run with good inputs alone ends with 0, so the 1 above comes from the failed
  // files.
  EXPECT_EQ(Run({"convert", "a.bmp", "c.bmp", "--output-dir", "out", "--format", "jpeg"}).code, 0);
  // The ending comes from the format and not from the word typed: "jpeg" gives .jpg.
  EXPECT_TRUE(fs::exists(dir / "out/a.jpg"));
}

// On a terminal, rotation-series and a many-file convert count their files on standard
// error; --quiet silences them.
TEST_F(CliCases, ProgressCountsTheFilesOnATerminal) {
  std::ostringstream out, err;
  // RunCli works in this process, whose current folder is not `dir`, so the paths are written in
  // full. The results go beside the inputs, which is allowed because .gif names replace none of
  // them.
  const std::vector<std::string> args = {"convert",
                                         (dir / "a.bmp").string(),
                                         (dir / "bad.bmp").string(),
                                         (dir / "c.bmp").string(),
                                         "--output-dir",
                                         dir.string(),
                                         "--format",
                                         "gif"};
  {
    CliStreams streams(out, err);
    // Set by hand, as a string stream is no terminal. This is why the test does not use Run, whose
    // standard error is a file and would show no progress.
    streams.errIsTerminal = true;
    EXPECT_EQ(RunCli(args, streams), 1);
  }
  // The expected names go through EscapedName because the tool shows them escaped, and the path of
  // the temporary folder depends on the machine.
  const std::string bad = EscapedName((dir / "bad.bmp").string());
  // A file is counted once it is done, failed or not: the error for the bad file comes first, then
  // its "[2/3]" line. The order is fixed here, unlike in the test with --jobs 3.
  EXPECT_EQ(err.str(),
            "[1/3] " + EscapedName((dir / "a.bmp").string()) + "\npictorine-cli: " + bad +
                ": The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture\n[2/3] " +
                bad + "\n[3/3] " + EscapedName((dir / "c.bmp").string()) + "\n");
  // Empties the text so that the next comparison sees the quiet run alone.
  err.str("");
  {
    CliStreams streams(out, err);
    streams.errIsTerminal = true;
    std::vector<std::string> quiet = args;
    quiet.push_back("--quiet");
    EXPECT_EQ(RunCli(quiet, streams), 1);
  }
  // --quiet takes away the counting lines but not the error, and the status above is still 1.
  EXPECT_EQ(err.str(),
            "pictorine-cli: " + bad +
                ": The file is not a BMP, GIF, JPEG, PNG, WebP, TIFF, ICO or CUR picture\n");
  err.str("");
  {
    CliStreams streams(out, err);
    streams.errIsTerminal = true;
    // A step of 30 degrees gives 360 / 30 = 12 files, enough for a total of two digits.
    EXPECT_EQ(RunCli({"rotation-series", (dir / "a.bmp").string(), (dir / "s.bmp").string(),
                      "--step", "30"},
                     streams),
              0);
  }
  const std::string lines = err.str();
  // One line for each of the 12 files and nothing else.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 12);
  // The number is padded to the width of the total, so the lines stay aligned from "[ 1/12" to
  // "[12/12".
  EXPECT_EQ(lines.substr(0, 6), "[ 1/12");
  EXPECT_NE(lines.find("[12/12] "), std::string::npos);
}

// The output does not depend on the number of threads. The picture is large enough for every
// parallel loop to split its work.
TEST_F(CliCases, EveryThreadCountGivesTheSameBytes) {
  Bitmap32 picture(1100, 700);
  // Red is (7x + 3y) mod 256, green xy mod 251 and blue the low byte of x xor y. At x = 10, y = 20
  // that is 130, 200 and 30, or 0x0082C81E. The picture has far more than 256 colours, so bmp8 and
  // gif have to reduce them, and a misplaced strip of rows would show.
  for (int32_t y = 0; y < picture.height; ++y)
    for (int32_t x = 0; x < picture.width; ++x)
      picture.at(x, y) = static_cast<uint32_t>((x * 7 + y * 3) % 256) << 16 |
                         static_cast<uint32_t>((x * y) % 251) << 8 |
                         static_cast<uint32_t>((x ^ y) & 0xFF);
  Put("big.bmp", EncodeBmp(picture, 24)->bytes);
  const std::string big = (dir / "big.bmp").string();
  // Covers a rotation, an enlargement and a reduction of the 1100 x 700 picture, two formats with
  // a palette, and JPEG.
  const std::vector<std::vector<std::string>> commands = {
      {"--format", "bmp24", "--op", "rotate=33.5"},
      {"--format", "bmp24", "--op", "resize=1500x950"},
      {"--format", "bmp24", "--op", "resize=500x300"},
      {"--format", "bmp8"},
      {"--format", "gif"},
      {"--format", "jpeg", "--quality", "80"},
  };
  for (const auto& command : commands) {
    std::string shown;
    for (const std::string& a : command) shown += a + " ";
    SCOPED_TRACE(shown);
    // Holds the result for one thread, which the runs with 2 and 7 threads must match. It starts
    // empty for each command.
    ByteBuffer first;
    for (const char* threads : {"1", "2", "7"}) {
      // The output name has no ending, so the --format in each command decides; every run
      // overwrites the same file.
      std::vector<std::string> args = {"convert", big, (dir / "out").string(), "--threads",
                                       threads};
      args.insert(args.end(), command.begin(), command.end());
      std::ostringstream out, err;
      // A run that failed could leave the previous result in place, and that would compare as
      // equal, so the test stops here.
      ASSERT_EQ(RunCli(args, out, err), 0) << err.str();
      auto bytes = ReadWholeFile((dir / "out").string());
      ASSERT_TRUE(bytes.ok());
      // An empty buffer marks the first round, whose bytes are kept and not compared.
      if (first.empty())
        first = std::move(bytes.value());
      else
        EXPECT_TRUE(bytes.value() == first) << "differs with " << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace pict::cli
