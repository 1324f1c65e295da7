#!/bin/bash
# walk.sh [D]: a blind pupil's run under Orca, from the title window to the report, run by hand
# like the soak. It starts the screen-reader rig of ../shared/a11y/orca on display :D (68 by
# default; ORCA_RIG elsewhere), drives build/app/helixor3 (HELIXOR3=...) from the keyboard and
# through the accessibility interface as Orca's own commands do, and prints at each step what
# Orca said; the whole is kept in $ORCA_WORK/steps.D.txt. Read it for the verdicts: each
# Validation must be followed by "notification Tu as réussi…" or "notification Tu as commis…".
set -u
D=${1:-68}; export D
here=$(cd "$(dirname "$0")" && pwd)
ORCA_RIG=${ORCA_RIG:-$(cd "$here/../../../shared/a11y/orca" && pwd)}
export ORCA_RIG
HELIXOR3=${HELIXOR3:-$here/../../build/app/helixor3}
bash "$ORCA_RIG/start.sh" "$D"
source "$ORCA_RIG/env.sh"; source "$ORCA_RIG/lib.sh"; source "$here/drive.sh"
STEPS=$ORCA_WORK/steps.$D.txt; : > "$STEPS"
trap 'bash "$ORCA_RIG/stop.sh" "$D"' EXIT
app

# The start-up chain: the title picture, the notice, the identification refused, then given.
hear "title window: its picture" press:Chromosome
hear "Informations: J'ai lu" alt+l
hear "identification: Suite with no name" alt+s
hear "identification: name, Suite" type:Dupont Tab type:Léa Tab type:B alt+s sleep:1

# An exercise opened from the menu with the keyboard: the menu waits on the first one to do.
open_next() { hear "menu: open the exercise under the focus" space sleep:1; }
# Orca reads a verdict once it has taken in the events of the window's opening, which can
# take it a few seconds on the larger windows: the steps that bring one wait longer.
wrong() {  # Validation with the answers left as they open: wrong, then the correction
  WAIT=3 hear "exercise $1: Validation, answers wrong" press:Validation
  WAIT=3 hear "exercise $1: Correction" press:Correction
  hear "exercise $1: Continuer" press:Continuer
}
right() {  # after the answers are given
  WAIT=3 hear "exercise $1: Validation, answers right" press:Validation
  hear "exercise $1: Continuer" press:Continuer
}

# Exercise 1 answered right, typed into its lists (Tab goes on from list to list).
open_next
hear "exercise 1: the answers" "type:des oreilles de son père" Tab "type:du nez de sa mère" Tab \
  "type:caractères héréditaires"
right 1
# Exercise 2 left with Abandon, then opened again and answered wrong.
open_next
hear "exercise 2: Abandon" press:"Abandonner l'exercice"
open_next
wrong 2
# Exercise 5 answered right, by typing.
for n in 3 4; do open_next; wrong $n; done
open_next
hear "exercise 5: the answers" "type:d'un homme" Tab "type:d'une femme" Tab "type:46 chromosomes" Tab type:22 Tab \
  type:XY Tab type:22 Tab type:XX
right 5
# The others wrong, each with its correction. Exercises 17 to 19 are answered by drops: their
# Validation with nothing dropped is wrong too; their drops through Orca wait on the drag actions.
for n in $(seq 6 20); do open_next; wrong $n; done

# Every entry done: the menu waits on Quitter, which shows the report; then it is printed.
hear "menu: Quitter" space sleep:1
hear "report: Imprimer" space sleep:2
echo "what Orca said: $STEPS"
