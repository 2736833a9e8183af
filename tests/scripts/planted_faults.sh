# Tries a check on an untouched copy of the sources, then on one copy for each planted fault: the
# untouched copy must pass, and each planted one must fail with a report that says what it is.
# The sourcing test defines `cases` ('file|plant|what the report must say' each), copy_with FILE
# PLANT (lays out the copy with the plant made, none for '' ''; non-zero if it could not) and
# run_check (runs the check on the copy). try_planted_faults CHECK NOUN prints every fault it
# finds, or that all were caught, and returns non-zero on a fault.
try_planted_faults() {
  local check=$1 noun=$2 faults=0 case file plant expected report
  copy_with '' ''
  if ! report=$(run_check 2>&1); then
    echo "the untouched sources fail the check:"$'\n'"$report"
    faults=1
  fi
  for case in "${cases[@]}"; do
    IFS='|' read -r file plant expected <<<"$case"
    copy_with "$file" "$plant" || { faults=1; continue; }
    if report=$(run_check 2>&1); then
      echo "passed with $plant in $file"
      faults=1
    elif [[ $report != *"$expected"* ]]; then
      echo "with $plant in $file, the report does not say: $expected"$'\n'"$report"
      faults=1
    fi
  done
  [[ $faults -eq 0 ]] && echo "$check caught all ${#cases[@]} planted $noun"
  return $faults
}
