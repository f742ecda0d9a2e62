/*
 * getopt.cpp - the classic single-letter option scheme.
 */
#include "getopt.h"

#include <cassert>
#include <cstdio>
#include <cstring>

// Walks the command line one option letter at a time. opt_index picks the word and scan the place
// inside it, so "-dv" takes two calls of NextOption before opt_index moves on. All of this is
// global state, so a second command line needs ResetOptions first.
const char *opt_value = nullptr;
int opt_index = 1;
int opt_report = 1;

static const char *scan = nullptr;   /* next letter inside the current word */

void ResetOptions(void)
{
    opt_value = nullptr;
    opt_index = 1;
    opt_report = 1;
    scan = nullptr;
}

static void Report(const char *program, const char *what, char letter)
{
    if (opt_report) fprintf(stderr, "%s: %s -- '%c'\n", program, what, letter);
}

/* Steps past the letter at scan; at the end of the word moves to the next word. */
static void StepPastLetter(void)
{
    if (*++scan == '\0') {
        scan = nullptr;
        ++opt_index;
    }
}

int NextOption(int argc, char *const argv[], const char *options)
{
    opt_value = nullptr;
    if (opt_index >= argc) return -1;
    if (!scan) {
        const char *word = argv[opt_index];
        if (word[0] != '-' || word[1] == '\0') return -1;
        if (strcmp(word, "--") == 0) {
            ++opt_index;
            return -1;
        }
        scan = word + 1;
    }
    assert(*scan != '\0');
    const char *program = argv[0] ? argv[0] : "";
    char letter = *scan;
    // A ':' in options is a marker and not a letter, so it is refused before strchr could find it.
    const char *spec = letter == ':' ? nullptr : strchr(options, letter);
    if (!spec) {
        Report(program, "illegal option", letter);
        StepPastLetter();
        return '?';
    }
    // With "f:" the word "-fout" gives "out" from the same word, while "-f" followed by "out"
    // takes the next word and moves opt_index past both.
    if (spec[1] == ':') {
        int outcome = letter;
        if (scan[1] != '\0') {
            opt_value = scan + 1;
        } else if (opt_index + 1 < argc) {
            opt_value = argv[++opt_index];
        } else {
            Report(program, "option requires an argument", letter);
            outcome = '?';
        }
        scan = nullptr;
        ++opt_index;
        return outcome;
    }
    StepPastLetter();
    return letter;
}
