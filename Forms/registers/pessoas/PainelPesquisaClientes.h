#pragma once
// The search panel of the persons register: besides name, code and the date ranges, the contact
// (line 13), the full address (line 14) and the birthday month (line 15) of the list.

#include "PainelPesquisaPessoa.h"

class QComboBox;

class PainelPesquisaClientes : public PainelPesquisaPessoa {
    Q_OBJECT
public:
    static const QStringList Meses; // "JANEIRO" to "DEZEMBRO"

    explicit PainelPesquisaClientes(QWidget *pai);

    QLineEdit *const PesqEditContato; // typed as is
    QComboBox *PesqEditAniver;

    void aplicaFiltros(Query &lista) override;
    void limpa() override;
    // 1 for "JANEIRO" up to 12 for "DEZEMBRO", 0 for any other text.
    static int numeroMes(const QString &mes);
};
