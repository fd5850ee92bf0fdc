# bash completion for pdehost and pdedialog.
#
# The options come from the program's own --help, so that the completion
# knows every option the program has and no other. An option's value is
# completed by its kind: CUPS destinations (lpstat -e) for --queue and
# --printer, the queue's instances for --remove-preset, folders for
# --plugins and --screenshot, the listed choices of an option that has them
# ({none,long-edge,short-edge}), and files for any other option that takes
# a value. A word that is no option is a PPD file,
# or with pdedialog also a PDF or PostScript document.
# Plain bash only: it works with or without the bash-completion package.

# Sets COMPREPLY to the folders and the files matching any of the patterns
# among the completions of `cur`, each once.
_qlseries_files() {
  local cur=$1 pattern
  shift
  mapfile -t COMPREPLY < <({
    compgen -d -- "$cur"
    for pattern in "$@"; do compgen -f -X "!$pattern" -- "$cur"; done
  } | sort -u)
}

_qlseries_complete() {
  local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]} prev=""
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
  local help
  help=$("$program" --help 2>/dev/null) || return 0

  # The word after an option that takes a value is that value. --help names
  # the value's kind right after the option (TEXT, DIR, KEY=CHOICE,
  # TEXT:{a,b}); a flag has none, or what it excludes or needs.
  if [[ $prev =~ ^--[a-z0-9-]+$ ]]; then
    local kind
    kind=$(sed -n "s/^ *\(-[a-z],\)\{0,1\}$prev \([^ ]*\).*/\2/p" <<<"$help" | head -n 1)
    case $kind in
      "" | Excludes: | Needs: | "...") ;;
      *)
        case $prev in
          --queue | --printer)
            mapfile -t COMPREPLY < <(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur") ;;
          --remove-preset)
            # The instances of the queue named before it.
            local queue="" i
            for ((i = 1; i < COMP_CWORD - 1; i++)); do
              [[ ${COMP_WORDS[i]} == --queue ]] && queue=${COMP_WORDS[i + 1]}
            done
            mapfile -t COMPREPLY < <(compgen -W "$(lpstat -e 2>/dev/null |
              awk -F/ -v queue="$queue" '$1 == queue && NF == 2 { print $2 }')" -- "$cur") ;;
          --plugins | --screenshot)
            mapfile -t COMPREPLY < <(compgen -d -- "$cur") ;;
          *)
            if [[ $kind =~ \{([^}]*)\} ]]; then
              mapfile -t COMPREPLY < <(compgen -W "${BASH_REMATCH[1]//,/ }" -- "$cur")
            elif [[ $kind != *=* && $kind != NAME ]]; then
              _qlseries_files "$cur" "*"
            fi ;;
        esac
        return 0 ;;
    esac
  fi

  if [[ $cur == -* ]]; then
    local options
    options=$(sed -n 's/^ *\(-[a-z],\)\{0,1\}\(--[a-z0-9-]*\).*/\2/p' <<<"$help")
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    return 0
  fi
  case ${program##*/} in
    pdedialog) _qlseries_files "$cur" "*.ppd" "*.ppd.gz" "*.PPD" "*.pdf" "*.PDF" "*.ps" "*.PS" ;;
    *) _qlseries_files "$cur" "*.ppd" "*.ppd.gz" "*.PPD" ;;
  esac
}

complete -o filenames -F _qlseries_complete pdehost pdedialog
