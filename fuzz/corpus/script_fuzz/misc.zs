drag 1 2 3 4
wheel 5 6 -2
# note

key shift+tab
answer cancel
