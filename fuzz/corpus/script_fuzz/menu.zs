click 155 20
click 150 50
key ctrl+z
type Hello
wait 500
answer save /tmp/x.zenka
expect-title Zenka Logo Designer: New Project
shot /tmp/x.png
