#!/bin/bash
# The bash completion that pictorine-cli writes from its own table: subcommands, the options
# of each subcommand, operation names and the words an option takes.
#   bash_completion_test.sh <pictorine-cli>
set -u
cli=${1:?usage: bash_completion_test.sh <pictorine-cli>}
# shellcheck disable=SC1090
source <("$cli" --bash-completion) || exit 1
failed=0

# expect "the completions" word...: the words of a command line, the last one being completed.
expect() {
  local wanted=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _pictorine_cli 2>/dev/null
  if [[ "${COMPREPLY[*]}" != "$wanted" ]]; then
    echo "completing '$*': got '${COMPREPLY[*]}', not '$wanted'"
    failed=1
  fi
}

expect "convert" pictorine-cli conv
expect "rotation-series" pictorine-cli rot
expect "rotate-90 rotate-180 rotate-270 rotate=" pictorine-cli convert a b --op rot
expect "adjust=" pictorine-cli convert a b --op ad
expect "jpeg" pictorine-cli convert a b --format jp
expect "ico24 ico8 ico4 ico1" pictorine-cli convert a b --format ico
expect "4:1:1 4:4:4" pictorine-cli convert a b --sampling ""
# Bash hands a value with colons over in pieces: "4:4" as 4 : 4. Each answer is the rest after
# the last colon typed, which bash puts after it.
expect "4:1:1 4:4:4" pictorine-cli convert a b --sampling 4
expect "1:1 4:4" pictorine-cli convert a b --sampling 4 :
expect "4:4" pictorine-cli convert a b --sampling 4 : 4
expect "4" pictorine-cli convert a b --sampling 4 : 4 :
expect "--quiet --quality" pictorine-cli convert a b --sampling 4 : 4 : 4 --qu
expect "left" pictorine-cli convert a b --button l
expect "polygon=" pictorine-cli convert a b --op pol
expect "rounded-rectangle=" pictorine-cli convert a b --op rou
expect "--shift" pictorine-cli convert a b --sh
expect "--quiet --quality" pictorine-cli convert a --qu
expect "--quiet" pictorine-cli info a --qu
expect "--step" pictorine-cli rotation-series a b --st
expect "--no-sync" pictorine-cli multi-icon o.ico a.ico --no
expect "--in-place" pictorine-cli convert a b --in-
expect "" pictorine-cli info a --no
expect "" pictorine-cli convert a b --quality ""
exit $failed
