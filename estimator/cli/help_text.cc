/*
 * Builds the help text; KELVO_SOURCE_REVISION has to expand to a string literal, since it joins
 * its neighbours by literal concatenation.
 */
#include "cli/help_text.h"

#include "source_revision.h"

std::string helpText() {
  return std::string("kelvo lite support command line:\n") +
         "git commit_id:" KELVO_SOURCE_REVISION "\n"
         "home page: docs/kelvo.md\n"
         "\t\topts: debug,tips,with-usecase\n"
         "\t\tno-fmt\n"
         "\tkelvo system --platform miralx query -f isp\n"
         "\tkelvo system --platform miralx estimate -i "
         "3840x2160:30:raw12:mipirx@0-cim@0-isp@0-pym@0,dup:0\n";
}
