// The story variables every week shares. The game carries the ones with an InkVariable row from
// week to week; a week only sets the ones its story needs. Week itself is declared by each week,
// as is the week-local thread counter Threads.

// The week's end: DayEnd = Week fires the day's end rule (10000100 + Week).
VAR DayEnd = 0
VAR AppWeek = 0

// Affection of the six friends.
VAR Aff_Tavo = 0
VAR Aff_Wemble = 0
VAR Aff_Rell = 0
VAR Aff_Dask = 0
VAR Aff_Mib = 0
VAR Aff_Zorbo = 0

// What the ending reads.
VAR Openness = 0
VAR FamilyBond = 0
VAR SelfCare = 0
// The ending's three scenes, rows of the Ending table: set by the last week's rules, read by the
// ending screen while that week is loaded (never carried from week to week).
VAR EndingScene_Mirror = 104
VAR EndingScene_Pack = 203
VAR EndingScene_Trip = 306

// 0 none, 1 Tavo, 2 Wemble, 3 Rell, 4 Dask, 5 Mib, 6 Zorbo, 7 Mom.
VAR FirstTold = 0
VAR HospitalText = 0
// 1 neon, 2 hand-drawn.
VAR PosterStyle = 0
// 0 none, 1 made up, 2 still apart.
VAR ZorboFight = 0
VAR Invitee = 0

// The honest answers of August (week 2: to Dask, to Wemble, to the council), which week 6
// remembers after the diagnosis.
VAR Told_Thirst = false
VAR Told_Hunger = false
VAR Told_Tired = false

// How many times Pim said "tomorrow" in weeks 3 and 4 (to Rell, Zorbo or Dad): week 5 counts them.
VAR Tomorrows = 0
// Pim asked to see page one of Rell's rabbit comic (week 2); she sends it with page twelve (week 4).
VAR RabbitPageOne = false
VAR RellPromise = false
VAR TavoPromise = false
VAR RellSession = false
VAR DaskAudit = false
VAR MibOffer = false
VAR MibMenu = false
VAR AtTournament = false
VAR WembleWon = false
VAR StallMenu = false
VAR SawGig = false

VAR Spark_Tavo = false
VAR Spark_Wemble = false
VAR Spark_Rell = false
VAR Spark_Dask = false
VAR Spark_Mib = false
VAR LoveLocked = false
VAR DateLoveConfirmed_Tavo = false
VAR DateLoveConfirmed_Wemble = false
VAR DateLoveConfirmed_Rell = false
VAR DateLoveConfirmed_Dask = false
VAR DateLoveConfirmed_Mib = false

VAR TavoToken_Headphone = false
VAR WembleToken_Shrimp = false
VAR RellToken_Rabbit = false
VAR DaskToken_Wallet = false
VAR MibToken_Cup = false
VAR ZorboToken_Capybara = false

VAR AppSeen_Tavo = false
VAR AppSeen_Wemble = false
VAR AppSeen_Rell = false
VAR AppSeen_Dask = false
VAR AppSeen_Mib = false

VAR Achievement_LostAndFound = false
VAR Achievement_TwoAM = false
VAR Achievement_SteadyHands = false
VAR Achievement_MirrorPost = false
VAR Achievement_MooncakeMath = false
VAR Achievement_FifteenFifteen = false
VAR Achievement_SaidItOutLoud = false
VAR Achievement_StillYourPerson = false
VAR Achievement_ShrimpRoyalty = false
VAR Achievement_HalfSugar = false
VAR Achievement_SaidYes = false
VAR Achievement_PocketFull = false

// Every required thread of a week ends here; the last of them ends the day, once.
=== function thread_done(needed)
~ Threads = Threads + 1
{ Threads == needed:
    ~ DayEnd = Week
}
