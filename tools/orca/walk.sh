#!/bin/bash
# walk.sh [right|wrong|both] [D]: a blind pupil's runs under Orca, run by hand like the soak. It
# starts the screen-reader rig of ../shared/a11y/orca on display :D (68 by default; ORCA_RIG
# elsewhere) and drives build/app/helixor3 (HELIXOR3=...) from the keyboard and through the
# accessibility interface as Orca's own commands do, from the title window to the printed
# report: in the pass "right" every exercise answered by its answer key, then Continuer; in the
# pass "wrong" every exercise answered wrong, then Correction and Continuer; in both, exercise 2
# first left with Abandon. A finished exercise is not opened again in a run: each pass is a run
# of its own ("both", the default, runs one after the other). Exercises 17 to 19 are answered
# by the take and drop actions of their sources and targets.
# What Orca said at each step is printed and kept in $ORCA_WORK/steps.D.PASS.txt; the walk ends
# by telling whether every Validation was followed, in Orca's speech, by its verdict (exit 0),
# or which were not (exit 1).
set -u
passes=${1:-both}; D=${2:-68}; export D
[ "$passes" = both ] && passes="right wrong"
here=$(cd "$(dirname "$0")" && pwd)
ORCA_RIG=${ORCA_RIG:-$(cd "$here/../../../shared/a11y/orca" && pwd)}
export ORCA_RIG
HELIXOR3=${HELIXOR3:-$here/../../build/app/helixor3}
bash "$ORCA_RIG/start.sh" "$D"
source "$ORCA_RIG/env.sh"; source "$ORCA_RIG/lib.sh"; source "$here/drive.sh"
trap 'bash "$ORCA_RIG/stop.sh" "$D"' EXIT

# The answers, by exercise: the ACTs (see drive.sh) that give them.
declare -A RIGHT WRONG
father="Allèle 1 du père, liste du haut=" father2="Allèle 2 du père, liste du bas="
mother="Allèle 1 de la mère, liste du haut=" mother2="Allèle 2 de la mère, liste du bas="
son="Allèle 1 du fils, liste du haut=" son2="Allèle 2 du fils, liste du bas="
girl="Allèle 1 de la première fille, liste du haut=" girl2="Allèle 2 de la première fille, liste du bas="
girlb="Allèle 1 de la deuxième fille, liste du haut=" girlb2="Allèle 2 de la deuxième fille, liste du bas="
family() {  # the ten alleles, father to second daughter
  local names=("$father" "$father2" "$mother" "$mother2" "$son" "$son2" "$girl" "$girl2" "$girlb" "$girlb2") i=0 out=""
  for a in "$@"; do out+="answer:${names[$i]}$a"$'\n'; i=$((i + 1)); done
  printf %s "$out"
}
cells="Cellule-fille 1 : chromosome" cells2="Cellule-fille 2 : chromosome"
aspect="cellule à 4 chromosomes sous l'aspect de"
next="globule rouge suivant"
tree="Arbre généalogique :" swatch="Couleur de la légende :"
RIGHT[1]="answer:Liste 1 : les oreilles du fils=des oreilles de son père
answer:Liste 2 : le nez du fils=du nez de sa mère
answer:Liste 3 : le nom de ces caractères=caractères héréditaires"
WRONG[1]="answer:Liste 1 : les oreilles du fils=des oreilles de sa mère"
RIGHT[2]="answer:Liste : le rôle de la lapine A=lapine donneuse d'ovule
answer:Liste : le rôle de la lapine B=lapine donneuse de cellule pancréatique
answer:Liste : le rôle de la lapine C=lapine receveuse de cellule-oeuf
answer:Liste : la cellule prélevée sur la lapine A=ovule
answer:Liste : la cellule prélevée sur la lapine B=cellule pancréatique
answer:Liste : la cellule de la lapine A sans son noyau=ovule énucléé
answer:Liste : la cellule après la greffe du noyau='cellule-oeuf' reconstituée
answer:Liste : ce qu'est le lapereau gris=clone de la lapine B"
WRONG[2]="answer:Liste : le rôle de la lapine A=lapine porteuse"
RIGHT[3]="answer:Légende 1=noyau
answer:Légende 2=chromosome
answer:Légende 3=cytoplasme
answer:Légende 4=membrane"
WRONG[3]="answer:Légende 1=cytoplasme"
RIGHT[4]="answer:Légende 1=chromatide
answer:Légende 2=centromere"  # accepted too; xdotool sometimes drops an è it types
WRONG[4]="answer:Légende 1=centromère"
RIGHT[5]="answer:Liste 1 : la personne du caryotype A=d'un homme
answer:Liste 2 : la personne du caryotype B=d'une femme
answer:Liste 3 : le nombre de chromosomes=46 chromosomes
answer:Liste 4 : les paires de chromosomes de l'homme=22
answer:Liste 5 : les chromosomes sexuels de l'homme=XY
answer:Liste 6 : les paires de chromosomes de la femme=22
answer:Liste 7 : les chromosomes sexuels de la femme=XX"
WRONG[5]="answer:Liste 1 : la personne du caryotype A=d'une femme"
RIGHT[6]="answer:Liste 1 : le nom de la figure=caryotype
answer:Liste 2 : le sexe de l'individu=féminin
answer:Liste 3 : le numéro de la trisomie=21
answer:Liste 4 : le nombre de chromosomes=3
answer:Liste 5 : le numéro de ces chromosomes=21
answer:Liste 6 : le nombre habituel de ces chromosomes=2"
WRONG[6]="answer:Liste 1 : le nom de la figure=prototype"
RIGHT[7]="press:Caryotype 1 à agrandir"
WRONG[7]="press:Caryotype 2 à agrandir"
RIGHT[8]="tick:$cells rouge, long
tick:$cells jaune pâle, court
tick:$cells rose, long
tick:$cells bleu, court
tick:$cells2 rouge, long
tick:$cells2 jaune pâle, court
tick:$cells2 rose, long
tick:$cells2 bleu, court"
WRONG[8]="tick:$cells gris clair, long"
RIGHT[9]="answer:Liste 1 : la cellule du premier moment fléché du graphique=A
answer:Liste 2 : la cellule du deuxième moment fléché du graphique=D
answer:Liste 3 : la cellule du troisième moment fléché du graphique=B
answer:Liste 4 : la cellule du quatrième moment fléché du graphique=C
answer:Liste 5 : ce que montre la cellule A=$aspect filaments simples
answer:Liste 6 : ce que montre la cellule B=$aspect bâtonnets doubles
answer:Liste 7 : ce que montre la cellule C=$aspect bâtonnets simples
answer:Liste 8 : ce que montre la cellule D=$aspect filaments doubles
answer:Liste 9 : la phase représentée en vert foncé=interphase
answer:Liste 10 : la phase représentée en vert clair=division cellulaire
answer:Liste 11 : le mot qui manque dans la phrase=duplication"
WRONG[9]="answer:Liste 1 : la cellule du premier moment fléché du graphique=B"
RIGHT[10]="press:Bouton de l'individu 1 : $next
press:Bouton de l'individu 2 : $next
press:Bouton de l'individu 2 : $next
press:Bouton de l'individu 2 : $next
press:Bouton de l'individu 3 : $next
press:Bouton de l'individu 3 : $next
press:Bouton de l'individu 4 : $next
press:Bouton de l'individu 4 : $next
press:Bouton de l'individu 4 : $next
press:Bouton de l'individu 4 : $next
answer:Liste 1 : le groupe sanguin de l'individu 1=groupe sanguin A
answer:Liste 2 : le groupe sanguin de l'individu 2=groupe sanguin B
answer:Liste 3 : le groupe sanguin de l'individu 3=groupe sanguin AB
answer:Liste 4 : le groupe sanguin de l'individu 4=groupe sanguin O"
WRONG[10]="press:Bouton de l'individu 1 : $next
answer:Liste 1 : le groupe sanguin de l'individu 1=groupe sanguin B"
RIGHT[11]="$(family O O O O O O O O O O)
answer:Groupe sanguin du fils=O
answer:Groupe sanguin de la première fille=O
answer:Groupe sanguin de la deuxième fille=O"
WRONG[11]="$(family A O)"
RIGHT[12]="$(family A O B O O O A O ? ?)
answer:Groupe sanguin de la deuxième fille=?"
WRONG[12]="$(family A A)"
RIGHT[13]="$(family A O A B A ? B O A B)"
WRONG[13]="$(family O O)"
RIGHT[14]="$(family A B O O O A B O O ?)
answer:Groupe sanguin de la deuxième fille=?"
WRONG[14]="$(family O O)"
RIGHT[15]="answer:Liste 1 : l'allèle du chromosome 1, à sa gauche=A
answer:Liste 2 : l'allèle du chromosome 2, à sa droite=B"
WRONG[15]="answer:Liste 1 : l'allèle du chromosome 1, à sa gauche=O"
RIGHT[16]="answer:Liste 1 : la cellule dont peut venir le caryotype A=caryotype de spermatozoïde ou d'ovule
answer:Liste 2 : le nombre de chromosomes du caryotype A=23 chromosomes
answer:Liste 3 : ce que décidera le caryotype A du sexe de l'enfant=ne déterminera pas le sexe
answer:Liste 4 : la cellule dont peut venir le caryotype B=caryotype de spermatozoïde
answer:Liste 5 : le nombre de chromosomes du caryotype B=23 chromosomes
answer:Liste 6 : ce que décidera le caryotype B du sexe de l'enfant=déterminera le sexe masculin"
WRONG[16]="answer:Liste 1 : la cellule dont peut venir le caryotype A=caryotype d'ovule"
RIGHT[17]="take:Étiquette caryotype 1
drop:Cellule-oeuf
take:Étiquette caryotype 2
drop:Ovule
take:Étiquette caryotype 3
drop:Spermatozoïde
answer:Liste : sexe de l'individu=masculin"
WRONG[17]="take:Étiquette caryotype 2
drop:Cellule-oeuf
answer:Liste : sexe de l'individu=féminin"
RIGHT[18]="take:Chromosome 9 portant l'allèle A
drop:Place 1 du spermatozoïde
take:Chromosome X
drop:Place 2 du spermatozoïde"
WRONG[18]="take:Chromosome X
drop:Place 1 du spermatozoïde
take:Chromosome Y
drop:Place 2 du spermatozoïde"
colour() { printf 'take:%s %s\ndrop:%s %s\n' "$swatch" "$1" "$tree" "$2"; }
blind="homme daltonien" unaffected="homme non atteint" carrier="femme porteuse de l'allèle anormal mais non daltonienne"
maybe="individu non atteint mais pouvant être porteur de l'allèle anormal"
RIGHT[19]="$(colour "$blind" "le grand-père maternel de Rémi")
$(colour "$maybe" "la grand-mère maternelle de Rémi")
$(colour "$unaffected" "le grand-père paternel de Rémi")
$(colour "$maybe" "la grand-mère paternelle de Rémi")
$(colour "$carrier" "la tante maternelle de Rémi")
$(colour "$carrier" "la mère de Rémi")
$(colour "$unaffected" "le père de Rémi")
$(colour "$maybe" "la tante paternelle de Rémi")
$(colour "$unaffected" "l'oncle paternel de Rémi")
$(colour "$blind" "Rémi")
$(colour "$maybe" "la sœur de Rémi")
$(colour "$unaffected" "le frère de Rémi")"
WRONG[19]="$(colour "$unaffected" "Rémi")"
RIGHT[20]="answer:Liste spermatozoïde 1 : l'allèle du spermatozoïde de la colonne 1=A
answer:Liste spermatozoïde 2 : l'allèle du spermatozoïde de la colonne 2=a
answer:Liste ovule 1 : l'allèle de l'ovule de la ligne 1=A
answer:Liste ovule 2 : l'allèle de l'ovule de la ligne 2=a
tick:Case 4 : cellule-oeuf de l'ovule 2 et du spermatozoïde 2"
WRONG[20]="tick:Case 1 : cellule-oeuf de l'ovule 1 et du spermatozoïde 1
tick:Case 2 : cellule-oeuf de l'ovule 1 et du spermatozoïde 2
tick:Case 3 : cellule-oeuf de l'ovule 2 et du spermatozoïde 1
tick:Case 4 : cellule-oeuf de l'ovule 2 et du spermatozoïde 2"

# An exercise opened from the menu with the keyboard: the menu waits on the first one to do.
open_next() { hear "menu: open the exercise under the focus" space; }
give() {  # the answers of exercise $2 from the table $1, an ACT a line
  local -n table=$1; local acts=()
  while IFS= read -r act; do [ -n "$act" ] && acts+=("$act"); done <<< "${table[$2]}"
  hear "exercise $2: the answers" "${acts[@]}"
}

walk() {  # one run of the program, answering as $1 says
  local pass=$1 n
  STEPS=$ORCA_WORK/steps.$D.$pass.txt; : > "$STEPS"
  app
  # The start-up chain: the title picture, the notice, the identification refused, then given.
  hear "title window: its picture" press:Chromosome
  hear "Informations: J'ai lu" alt+l
  hear "identification: Suite with no name" alt+s
  hear "identification: name, Suite" type:Dupont Tab type:Léa Tab type:B alt+s
  # Exercise 2 is first left with Abandon, then opened again.
  for n in $(seq 1 20); do
    open_next
    if [ "$n" = 2 ]; then hear "exercise 2: Abandon" press:"Abandonner l'exercice"; open_next; fi
    if [ "$pass" = right ]; then
      give RIGHT "$n"
      hear "exercise $n: Validation, answers right" press:Validation
    else
      give WRONG "$n"
      hear "exercise $n: Validation, answers wrong" press:Validation
      hear "exercise $n: Correction" press:Correction
    fi
    hear "exercise $n: Continuer" press:Continuer
  done
  # Every entry done: the menu waits on Quitter, which shows the report; then it is printed.
  hear "menu: Quitter" space
  hear "report: Imprimer" space sleep:2
  for p in $(cat "$ORCA_WORK/run/apppid.$D"); do kill "$p" 2>/dev/null; done; : > "$ORCA_WORK/run/apppid.$D"
  sleep 2
}

# Every Validation must be followed, in what Orca said of it, by its verdict.
verdicts() {  # $1: the steps file
  awk '/^### /{ if (step != "") print ok "\t" step; step = ""; ok = 0 }
       /^### .*Validation, answers right/{ step = $0; want = "notification Tu as réussi" }
       /^### .*Validation, answers wrong/{ step = $0; want = "notification Tu as commis" }
       step != "" && index($0, want) { ok = 1 }
       END { if (step != "") print ok "\t" step }' "$1"
}

status=0
for pass in $passes; do walk "$pass"; done
echo
for pass in $passes; do
  f=$ORCA_WORK/steps.$D.$pass.txt
  total=$(verdicts "$f" | wc -l); missed=$(verdicts "$f" | grep -c '^0')
  if [ "$missed" = 0 ] && [ "$total" -gt 0 ]; then
    echo "pass $pass: PASSED, each of the $total Validations followed by its verdict ($f)"
  else
    echo "pass $pass: FAILED, $missed of $total Validations without their verdict ($f):"
    verdicts "$f" | grep '^0' | cut -f2 | sed 's/^/    /'
    status=1
  fi
  grep '^!!' "$f" | sed 's/^/    /'
done
exit $status
