// kolt-host: loads the plug-in and drives it from the command line.
#include <iostream>

#include <CLI/CLI.hpp>

#include "cli/befehle.h"
#include "koltutil/umgebung.h"

namespace kolt::host {
namespace {

// Sends the log, trace and dialog lines to standard error, which keeps them apart from anything
// written to standard output. Both handlers share one writer that turns the text into a single
// line of UTF-8.
void zeigeProtokollUndDialog() {
  const auto schreibe = [](const std::string& zeile) {
    // The line break is joined on first, so each line goes out in a single insertion.
    std::cerr << einzeilig(alsUtf8(zeile)) + '\n';
  };
  umgebung().debug = true;
  // The writer is captured by copy, because the handlers outlive this function.
  umgebung().logger = [schreibe](const Logzeile& zeile) {
    schreibe('[' + zeile.kategorie + "] " + zeile.art + ' ' + zeile.text);
  };
  umgebung().basisNoMessageboxes = false;
  umgebung().dialog = [schreibe](const Dialogaufruf& aufruf) {
    std::string zeile = "[dialog] " + aufruf.art;
    // A maximum of 0 means that there is no progress to show; otherwise 3 of 10 appears as 3/10.
    if (aufruf.maximum != 0) {
      zeile += ' ' + std::to_string(aufruf.prozent) + '/' + std::to_string(aufruf.maximum);
    }
    for (const std::string& text : aufruf.texte) {
      // A text that is just one space adds nothing; others follow after a separating space.
      zeile += text == " " ? "" : ' ' + text;
    }
    schreibe(zeile);
  };
}

// CLI11 takes an argument such as "[a,b]" for a list, and so would check other files than the one
// named. A mark that no real argument can contain keeps it from that.
constexpr char schutzmarke = '\0';

/// Last argument first, as CLI11 wants them.
std::vector<std::string> geschuetzteArgumente(int argc, char** argv) {
  std::vector<std::string> argumente;
  // Stops before index 0, the program's name: "check a b" becomes b, a, check.
  for (int i = argc - 1; i > 0; --i) {
    if (std::string& argument = argumente.emplace_back(argv[i]); argument.starts_with('[')) {
      argument += schutzmarke;
    }
  }
  return argumente;
}

// Undoes the mark before a value reaches its variable, so the commands see the argument as it was
// typed.
std::string ohneSchutzmarke(const std::string& argument) {
  return removeSpecialChars(argument, schutzmarke);
}

Status fuehreAus(int argc, char** argv) {
  std::string pluginPfad = STANDARD_PLUGIN;
  bool verbose = false;
  Pruefauftrag auftrag;
  std::string jahr;
  std::vector<std::string> schluessel;

  CLI::App app("Loads a check plug-in for tax returns and drives it.", "kolt-host");
  app.footer(
      "Exit status: 0 all passed or found; 1 a case failed or a field was not found; 2 error.");
  app.require_subcommand(0, 1);
  app.add_option("--plugin", pluginPfad, "The plug-in (default: the one built with this program)");
  app.add_flag("--verbose", verbose, "Show the plug-in's log, trace and dialog lines");

  const auto* infoBefehl = app.add_subcommand("info", "Versions, types and what was registered");

  auto* checkBefehl = app.add_subcommand("check", "Check tax cases");
  checkBefehl->add_flag("--json", auftrag.json, "Answer with one line of JSON per case");
  checkBefehl->add_flag("--force", auftrag.force, "Also check what a host would not pass on");
  checkBefehl->add_option("FILE", auftrag.dateien, "Case files; - is standard input")->required();

  auto* formsBefehl = app.add_subcommand("forms", "The forms of a year");
  formsBefehl->add_option("YEAR", jahr)->required();

  auto* fieldBefehl = app.add_subcommand("field", "Form, meta information and selection list");
  fieldBefehl->add_option("YEAR", jahr)->required();
  fieldBefehl->add_option("KEY", schluessel, "ID, ID/ROW or ID/ROW/LFDNR")->required();

  // The info command is left out because it takes no text argument.
  for (CLI::App* befehl : {&app, checkBefehl, formsBefehl, fieldBefehl}) {
    for (CLI::Option* option : befehl->get_options()) {
      option->transform(ohneSchutzmarke);
    }
  }

  try {
    // CLI::Success is itself a ParseError, so its handler must come first; otherwise a call for
    // help would end as an error.
    app.parse(geschuetzteArgumente(argc, argv));
  } catch (const CLI::Success& hilfe) {
    app.exit(hilfe);
    return Status::gut;
  } catch (const CLI::ParseError& fehler) {
    return beklage(std::string(fehler.what()) + " (see --help)");
  }
  // The parser allows zero subcommands, so a bare call gets this message.
  if (app.get_subcommands().empty()) {
    return beklage("expected one of info, check, forms and field (see --help)");
  }

  // The handlers are set before the plug-in is loaded, so they are in place for whatever it
  // reports from then on.
  if (verbose) {
    zeigeProtokollUndDialog();
  }
  const GeladenesPlugin plugin(pluginPfad);
  if (*infoBefehl) {
    return info(plugin);
  }
  if (*checkBefehl) {
    return check(plugin, auftrag);
  }
  // Exactly one command is left at this point, so anything but forms is field.
  return *formsBefehl ? forms(plugin, jahr) : field(plugin, jahr, schluessel);
}

}  // namespace
}  // namespace kolt::host

int main(int argc, char** argv) {
  using namespace kolt::host;
  std::ios::sync_with_stdio(false);
  Status status = versuche("", [&] { return fuehreAus(argc, argv); });
  // Output is buffered, so a write error may show up only here; it then replaces the status of the
  // command.
  if (!std::cout.flush()) {
    status = beklage("cannot write to standard output");
  }
  return static_cast<int>(status);
}
