// Builds the program's help folder: the hand-written page bodies of the source folder and the bet
// pages, whose figures come from the payoff tables and the advantage engine, each framed with its
// title and a link back to the contents, and the contents page made from the topic table.
//
//   rv_help_pages <source folder> <help folder>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "bet_pages.h"
#include "game/help_topics.h"
#include "vocab/bet_numbers.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Style =
    "<style>body { font-family: 'Liberation Sans', Arial, sans-serif; }"
    " h2 { color: #004000; } th { background: #c0c0c0; }</style>";

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// A page with its title, its heading and, on every page but the contents, links back to the contents.
std::string Frame(const std::string& title, const std::string& heading, const std::string& body,
                  bool linkContents) {
    const std::string contents =
        linkContents ? "<p><a href=\"" + std::string(rv::HelpContentsPage) + "\">Contents</a></p>" : "";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escape(title) + "</title>" +
           Style + "</head>\n<body>\n" + contents + "<h2>" + Escape(heading) + "</h2>\n" + body + "\n" +
           contents + "</body></html>\n";
}

bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

bool Read(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string ContentsBody() {
    static constexpr std::string_view Groups[] = {rv::HelpGroupTable, rv::HelpGroupBets, rv::HelpGroupWindows,
                                                  rv::HelpGroupPlay, rv::HelpGroupAutoBet};
    std::string body =
        "<p>Rolvenna is a craps table on your screen: you place chips on the layout, roll the dice and "
        "watch the statistics of every bet. Choose a topic below, or press F1 in any window, or over a "
        "place on the table, to open the page about it.</p>"
        "<p>New to Rolvenna? Begin with <a href=\"getting-started.html\"><b>Getting started</b></a>: "
        "how to bet, roll the dice, let the game play itself and read the statistics.</p>";
    for (std::string_view group : Groups) {
        body += "<h3>" + std::string(group) + "</h3><ul>";
        for (const rv::HelpTopic& topic : rv::HelpTopics()) {
            if (topic.Group == group)
                body += "<li><a href=\"" + topic.Page + "\">" + Escape(topic.Title) + "</a></li>";
        }
        body += "</ul>";
    }
    return body;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: rv_help_pages <source folder> <help folder>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path target = argv[2];
    std::error_code error;
    fs::create_directories(target, error);
    if (error) {
        std::cerr << "cannot create " << target << ": " << error.message() << "\n";
        return 1;
    }

    int failures = 0;
    std::set<std::string> used;
    for (const rv::HelpTopic& topic : rv::HelpTopics()) {
        std::string body;
        if (rv::IsBet(topic.Id)) {
            body = rv::help::BetPageBody(topic.Id);
        } else if (!Read(source / topic.Page, body)) {
            std::cerr << "help topic " << topic.Id << " has no page " << (source / topic.Page) << "\n";
            ++failures;
            continue;
        }
        used.insert(topic.Page);
        if (!Write(target / topic.Page, Frame(topic.Title, topic.Title, body, true))) {
            std::cerr << "cannot write " << (target / topic.Page) << "\n";
            ++failures;
        }
    }
    // A page that no topic names would be unreachable from the program and the contents.
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".html" && !used.count(name)) {
            std::cerr << "page " << entry.path() << " belongs to no help topic\n";
            ++failures;
        }
    }
    if (!Write(target / rv::HelpContentsPage, Frame("Contents", "Rolvenna Help", ContentsBody(), false))) {
        std::cerr << "cannot write the contents page\n";
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
