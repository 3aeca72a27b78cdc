wait 0.5
wait -0.5
